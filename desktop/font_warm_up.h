#pragma once

#include <thread>

namespace flumox {

// Reads the system's font configuration on a thread of its own, started before
// the toolkit connects to the display. The toolkit reads it anyway the first
// time it is asked for a font, and that reading (every configuration file
// parsed, every font cache opened) is the largest single cost of a first frame;
// done here, it overlaps the connection instead of following it.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Called before the first font is asked for, so that the toolkit never
    // reads the configuration at the same time. Harmless more than once.
    void Wait();

private:
    std::thread reader_;
};

}  // namespace flumox
