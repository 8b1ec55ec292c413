#pragma once
/// A read-only JSON document for the game's assets. Every value knows where it sits
/// ("catalogue.json: m_vehicles[1].price"), so that a load error names the file and the key.
/// Reading a missing key or a value of the wrong kind throws a JsonError with that place.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    /// Parses `text`; `source` names it in errors (usually the file name).
    static Json Parse(std::string_view text, const std::string& source);

    bool IsObject() const;
    bool IsArray() const;
    bool Has(std::string_view key) const;
    /// The member of an object; throws if it is missing.
    Json operator[](std::string_view key) const;
    /// The element of an array; throws outside its bounds.
    Json operator[](size_t index) const;
    /// Elements of an array or members of an object.
    size_t Size() const;

    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;

    /// "source: key.path[index]".
    const std::string& Where() const { return where; }

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const void* node, std::string where);
    [[noreturn]] void Fail(std::string_view what) const;

    std::shared_ptr<const Document> document;
    const void* node;  // a value inside the document
    std::string where;
};

}  // namespace engine
