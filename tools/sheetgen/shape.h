#pragma once

// A set of pixels around one picture, reaching a few pixels past each edge.
// Pipes are built longer than the picture so that edge pixels are shaded as
// the middle of a run that continues into the neighbour: that is what makes
// the two halves of a join agree pixel for pixel.

#include <array>

namespace flumox::art {

class Shape {
public:
    static constexpr int Margin = 5;
    static constexpr int Low = -Margin;
    static constexpr int High = 20 + Margin - 1;

    bool operator()(int x, int y) const;
    void Add(int x, int y);
    void Remove(int x, int y);

    template <typename Inside>
    static Shape Where(Inside inside) {
        Shape shape;
        for (int y = Low; y <= High; ++y)
            for (int x = Low; x <= High; ++x)
                if (inside(x, y)) shape.Add(x, y);
        return shape;
    }

    Shape operator|(const Shape& other) const;
    Shape operator-(const Shape& other) const;

    // True when the pixel is inside and at least one of its four neighbours is not.
    bool IsRim(int x, int y) const;
    // Squared distance from the pixel's centre to the nearest outside pixel
    // centre (searched a few pixels around); 0 for pixels outside.
    int DepthSquared(int x, int y) const;

private:
    static constexpr int Span = High - Low + 1;
    static bool InRange(int x, int y) { return x >= Low && x <= High && y >= Low && y <= High; }
    std::array<bool, Span * Span> pixels_{};
};

}  // namespace flumox::art
