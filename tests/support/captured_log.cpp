/*
 * Gathers what the engine logs and settles at the end which errors were acceptable. Messages and
 * declarations pile up separately, and only `Verify` sets them against each other, so a
 * declaration also covers an error that came before it. The check goes both ways: from errors to
 * declarations, then from required declarations to errors.
 */
#include "support/captured_log.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Engine::LogMessage;

bool Contains(const LogMessage& message, std::string_view text) {
    return message.text.find(text) != std::string::npos;
}

} // namespace

void CapturedLog::Listen() {
    // The handler keeps `this`, so the log has to outlive the runtime it listens to.
    Engine::Log::OnMessage() += [this](const LogMessage& message) { _messages.push_back(message); };
}

int CapturedLog::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        _messages, [&](const LogMessage& message) { return Contains(message, text); }));
}

void CapturedLog::DeclareError(std::string text, bool isRequired) {
    _declared.push_back({std::move(text), isRequired});
}

void CapturedLog::Verify() const {
    std::set<std::string_view> reported;
    for (const LogMessage& message : _messages) {
        const auto matches = [&](const Declared& error) { return error.Matches(message); };
        if (!message.IsError() || std::ranges::any_of(_declared, matches)) continue;
        // The same text is reported once, however often it was logged.
        if (reported.insert(message.text).second) ADD_FAILURE() << "Logged: " << message.text;
    }
    for (const Declared& error : _declared) {
        const auto matches = [&](const LogMessage& message) { return error.Matches(message); };
        if (error.isRequired && std::ranges::none_of(_messages, matches)) {
            ADD_FAILURE() << "No error was logged with: " << error.text;
        }
    }
}

bool CapturedLog::Declared::Matches(const LogMessage& message) const {
    return message.IsError() && Contains(message, text);
}

} // namespace Testing
