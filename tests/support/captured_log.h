#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// All that a test has logged, through any number of runs, and the errors that it has declared.
class CapturedLog {
public:
    /// Listens to the running runtime for as long as it lasts.
    void Listen();

    const std::vector<Engine::LogMessage>& Messages() const { return _messages; }
    int Count(std::string_view text) const;

    void DeclareError(std::string text, bool isRequired);
    /// Fails the test for each error that was not declared, and each required one that never came.
    void Verify() const;

private:
    struct Declared {
        std::string text;
        bool isRequired;

        bool Matches(const Engine::LogMessage& message) const;
    };

    std::vector<Engine::LogMessage> _messages;
    std::vector<Declared> _declared;
};

} // namespace Testing
