// Feeds arbitrary bytes to the command line's reader of the settings file, a
// file users edit by hand: any text must parse without a fault.

#include "platform/core/IniSyntax.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fellstride::IniValues values =
        fellstride::ParseIniText(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)values;
    return 0;
}
