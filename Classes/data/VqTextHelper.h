#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Record texts are GB2312 bytes; these convert them for display and back for the table compiler.
class VqTextHelper {
public:
    // For display: whatever converts before the first bad byte (empty when no converter opens).
    static std::string gb2312ToUtf8(const std::string& gb2312);
    // A fixed text field: stops at its NUL or at the end of the field, whichever comes first.
    static std::string gb2312ToUtf8(const char* field, std::size_t fieldWidth);
    template <std::size_t N>
    static std::string gb2312ToUtf8(const char (&field)[N])
    {
        return gb2312ToUtf8(field, N);
    }

    // Strict: nothing when the text holds a character GB2312 cannot encode or is not valid UTF-8.
    static std::optional<std::string> utf8ToGb2312(const std::string& utf8);
};
