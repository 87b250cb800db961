#include "desktop/font_warm_up.h"

#include <system_error>

#include <fontconfig/fontconfig.h>

namespace flumox {

FontWarmUp::FontWarmUp() {
    try {
        // A failure is not ours to report: the toolkit meets it again, and
        // handles it, when it reads the configuration itself.
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration when it
        // needs it, as it would without this.
    }
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace flumox
