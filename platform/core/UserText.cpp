/*
 * Builds text for the user, either plain or a pattern (m_source) with arguments and an optional
 * count. English renders each argument in turn and fills the pattern through FillPlaceholders. Arg
 * and Count take an rvalue object only, so they chain on a temporary.
 */
#include "platform/core/UserText.h"

#include "platform/core/Utf8.h"

namespace fellstride {

UserText UserText::Plain(std::u16string text) {
    UserText plain;
    plain.m_plain = std::move(text);
    return plain;
}

UserText&& UserText::Arg(UserText text) && {
    m_args.push_back(std::move(text));
    return std::move(*this);
}

UserText&& UserText::Arg(std::u16string_view text) && {
    return std::move(*this).Arg(Plain(std::u16string(text)));
}

UserText&& UserText::Arg(long long number) && {
    return std::move(*this).Arg(Plain(FromUtf8(std::to_string(number))));
}

UserText&& UserText::Count(long long count) && {
    m_count = count;
    return std::move(*this);
}

std::u16string UserText::English() const {
    if (m_source == nullptr) {
        return m_plain;
    }
    std::vector<std::u16string> args;
    args.reserve(m_args.size());
    for (const UserText& arg : m_args) {
        args.push_back(arg.English());
    }
    return FillPlaceholders(FromUtf8(m_source), args, m_count);
}

std::u16string FillPlaceholders(std::u16string_view pattern,
                                const std::vector<std::u16string>& args,
                                std::optional<long long> count) {
    std::u16string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        // Only %1 to %9 with a matching argument are replaced: "%1 of %2" with the single argument
        // "3" gives "3 of %2".
        if (pattern[i] == u'%' && next >= u'1' && next <= u'9' &&
            static_cast<std::size_t>(next - u'1') < args.size()) {
            text += args[static_cast<std::size_t>(next - u'1')];
            ++i;
        } else if (pattern[i] == u'%' && next == u'n' && count) {
            text += FromUtf8(std::to_string(*count));
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

UserText Counted(long long count, UserText one, UserText many) {
    // The count is set on whichever form is chosen, so %n shows it there: 1 picks one, while 0 and
    // 2 pick many.
    return std::move(count == 1 ? one : many).Count(count);
}

} // namespace fellstride
