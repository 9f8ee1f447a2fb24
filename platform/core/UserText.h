#pragma once

// A sentence for the user from plain C++ code, kept apart from its language:
// the English source with %1..%9 (and %n for a count), the translation
// context it belongs to, and its arguments. The window translates it
// (platform/settings/QtText.h); the command line prints English().
//
// Sources are marked with FS_TR so that Qt's translation tool finds them:
//   lupdate -tr-function-alias QT_TRANSLATE_NOOP+=FS_TR ...
// An argument is either plain text (a path, a number, the system's words),
// which stays as it is, or another UserText, translated in turn.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fellstride {

class UserText {
public:
    UserText() = default;
    // context and source must be string literals: only the pointers are kept.
    UserText(const char* context, const char* source) : m_context(context), m_source(source) {}
    static UserText Plain(std::u16string text);

    UserText&& Arg(UserText text) &&;
    UserText&& Arg(std::u16string_view text) &&;
    UserText&& Arg(long long number) &&;
    // The number %n stands for, and the one that chooses a translation's plural form.
    UserText&& Count(long long count) &&;

    bool IsEmpty() const { return m_source == nullptr && m_plain.empty(); }
    // Null for plain text.
    const char* Context() const { return m_context; }
    const char* Source() const { return m_source; }
    const std::u16string& PlainText() const { return m_plain; }
    const std::vector<UserText>& Args() const { return m_args; }
    std::optional<long long> CountValue() const { return m_count; }

    // The text in English: the source with every placeholder filled.
    std::u16string English() const;

private:
    const char* m_context = nullptr;
    const char* m_source = nullptr;
    std::u16string m_plain;
    std::vector<UserText> m_args;
    std::optional<long long> m_count;
};

// Replaces %1..%9 in pattern by the texts given (a number without a text
// stays as it is) and %n by count when there is one. "%%" is no escape: a
// percent sign not followed by a digit or n stays.
std::u16string FillPlaceholders(std::u16string_view pattern,
                                const std::vector<std::u16string>& args,
                                std::optional<long long> count);

// Whichever of two sentences suits count in English, with count as its %n:
// English words follow the number, so "1 entry was" and "%n entries were"
// are two sources.
UserText Counted(long long count, UserText one, UserText many);

} // namespace fellstride

#define FS_TR(context, source) ::fellstride::UserText(context, source)

// A UTF-16 text kept as data (a dialog template's caption, a column's title)
// that the window translates in context where it shows it (ToTranslatedQString
// in platform/settings/QtText.h). lupdate reads narrow literals only, so the
// source is written narrow; the empty u"" makes the whole literal UTF-16.
#define FS_TR_U16(context, source) u"" source
