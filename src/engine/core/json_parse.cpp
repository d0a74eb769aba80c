/*
 * Builds a value from the events of the nlohmann SAX parser. Opening a container pushes it on a
 * stack, and each finished value goes into the innermost open container, or becomes the result
 * when none is open. A closed container is itself a finished value and takes the same path. Errors
 * leave as exceptions thrown from the callbacks.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace Engine {
namespace {

/// Builds a value from the parser's calls. Open containers wait on a stack, not in recursion.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(value); }
    bool binary(binary_t&) override { return false; }

    bool number_unsigned(number_unsigned_t value) override {
        // The parser reports whole numbers without a minus sign here. Those too large for a signed
        // 64-bit integer become doubles and may lose their last digits.
        const bool fits = value <= std::numeric_limits<std::int64_t>::max();
        return fits ? Put(value) : Put(static_cast<double>(value));
    }

    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // The name arrives before its value, so null holds the place until `Put` fills the last
        // member. A repeated name adds another member.
        _open.back().members.emplace_back(name, Json());
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's text starts with its own error code in brackets, and may quote much input.
        const std::string text = error.what();
        throw JsonError(text.substr(text.find("] ") + 2, 200));
    }

private:
    // Only the list that matches `isObject` is filled.
    struct Container {
        bool isObject;
        Json::Members members;
        Json::Array elements;
    };

    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().elements.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // The check precedes the push, so 128 containers may be open and the next one fails. This
        // also bounds the recursion when a parsed value is dumped.
        if (_open.size() == Json::maxDepth) throw JsonError("nested too deeply");
        _open.push_back({isObject});
        return true;
    }

    bool Close() {
        // The container leaves the stack before `Put` runs, so that it lands in its parent: in
        // [{"a":1}] the object becomes an element of the array.
        Container done = std::move(_open.back());
        _open.pop_back();
        return Put(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.elements)));
    }

    std::vector<Container> _open;
    Json _result;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag can be ignored because `parse_error` throws.
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeResult();
}

} // namespace Engine
