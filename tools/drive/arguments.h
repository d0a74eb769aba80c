#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Drive {

/// The words of a command line, taken from left to right. Each `what` names the word wanted, for
/// the error that is thrown when it is missing or is something else.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    std::string_view Word(std::string_view what);
    /// A whole number from 0 up.
    int Count(std::string_view what);
    float Pixels(std::string_view what);
    /// All that is left, blanks included.
    std::string_view Rest(std::string_view what);

    template <class T>
    T Choice(std::string_view what, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string_view word = Word(what);
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
        }
        Refuse(word, what);
    }

    /// Throws when words are left over.
    void End() const;

    [[noreturn]] static void Refuse(std::string_view word, std::string_view what);

private:
    std::string_view _rest;
};

} // namespace Drive
