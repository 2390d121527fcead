/*
 * Converts text between GB2312 and UTF-8 through iconv. One local function serves both directions
 * and returns the text together with a flag telling whether all of the input went through. The
 * display direction keeps the text and ignores the flag, while the strict one returns nothing
 * unless the flag is set.
 */
#include "data/VqTextHelper.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <iconv.h>

#include "engine/base/Log.h"

namespace {

struct Conversion {
    std::string text;
    bool complete = false;
};

Conversion convert(const char* to, const char* from, const std::string& input)
{
    Conversion result;
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        engine::log("VqTextHelper: cannot open a converter from %s to %s", from, to);
        return result;
    }
    // Two output bytes per input byte and a spare pair hold any GB2312 <-> UTF-8 text.
    std::vector<char> output(input.size() * 2 + 2, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    // The call without input flushes what the converter still holds. It is skipped after an error,
    // so that `done` keeps the failure for the check below.
    if (done != static_cast<std::size_t>(-1)) done = iconv(converter, nullptr, nullptr, &out, &outLeft);
    result.complete = done != static_cast<std::size_t>(-1) && inLeft == 0;
    // iconv has moved `out` past the last byte written, so a conversion that stopped early still
    // yields its converted beginning.
    result.text.assign(output.data(), out - output.data());
    iconv_close(converter);
    return result;
}

}   // namespace

std::string VqTextHelper::gb2312ToUtf8(const std::string& gb2312)
{
    return convert("UTF-8", "GB2312", gb2312).text;
}

std::string VqTextHelper::gb2312ToUtf8(const char* field, std::size_t fieldWidth)
{
    if (!field) return {};
    return gb2312ToUtf8(std::string(field, strnlen(field, fieldWidth)));
}

std::optional<std::string> VqTextHelper::utf8ToGb2312(const std::string& utf8)
{
    Conversion conversion = convert("GB2312", "UTF-8", utf8);
    if (!conversion.complete) return std::nullopt;
    return conversion.text;
}
