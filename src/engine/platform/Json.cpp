/*
 * Wraps a parsed JSON tree in small values that each hold a share of the document, a pointer to
 * their node and the text of their place. Parse makes the root; the two index operators step down
 * and extend the place; the As methods check the kind before they convert. Since each value shares
 * ownership, a child stays usable after its parent is gone. The tree is not changed after parsing,
 * so the node pointers stay valid.
 */
#include "engine/platform/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

struct Json::Document {
    nlohmann::json root;
};

namespace {

const nlohmann::json& Node(const void* node) {
    return *static_cast<const nlohmann::json*>(node);
}

}  // namespace

Json::Json(std::shared_ptr<const Document> doc, const void* at, std::string place)
    : document(std::move(doc)), node(at), where(std::move(place)) {}

Json Json::Parse(std::string_view text, const std::string& source) {
    auto doc = std::make_shared<Document>();
    try {
        doc->root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Where the reading stopped, as an editor counts lines and columns, in our own words.
        size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t lineStart = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
        lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        size_t line = 1 + size_t(std::count(text.begin(), text.begin() + long(lineStart), '\n'));
        throw JsonError(source + ": not valid JSON at line " + std::to_string(line) + ", column " +
                        std::to_string(at - lineStart + 1));
    } catch (const nlohmann::json::exception&) {
        // The reader refuses a number too large for a double, as "1e999".
        throw JsonError(source + ": holds a number too large to read");
    }
    // Taken before `doc` is moved from; the document itself stays where it is, so the address
    // holds.
    const void* root = &doc->root;
    return Json(std::move(doc), root, source + ":");
}

void Json::Fail(std::string_view what) const {
    throw JsonError(where + " " + std::string(what));
}

bool Json::IsObject() const {
    return Node(node).is_object();
}
bool Json::IsArray() const {
    return Node(node).is_array();
}

bool Json::Has(std::string_view key) const {
    return IsObject() && Node(node).contains(std::string(key));
}

// A place that ends in a colon is the root, so its keys follow a space and deeper ones a dot:
// "a.json: car", then "a.json: car.price".
Json Json::operator[](std::string_view key) const {
    std::string place =
        where.back() == ':' ? where + " " + std::string(key) : where + "." + std::string(key);
    if (!IsObject()) Fail("is not an object");
    auto found = Node(node).find(std::string(key));
    if (found == Node(node).end()) throw JsonError(place + " is missing");
    return Json(document, &*found, std::move(place));
}

Json Json::operator[](size_t index) const {
    if (!IsArray()) Fail("is not a list");
    std::string place = where + "[" + std::to_string(index) + "]";
    // The library does not check the bounds of a const array, so this must come before the access.
    if (index >= Node(node).size()) throw JsonError(place + " is missing");
    return Json(document, &Node(node)[index], std::move(place));
}

size_t Json::Size() const {
    if (!IsArray() && !IsObject()) Fail("is neither a list nor an object");
    return Node(node).size();
}

int Json::AsInt() const {
    const auto& value = Node(node);
    // Goes by how the number is written: 2.0 is refused although its value is whole.
    if (!value.is_number_integer()) Fail("is not a whole number");
    auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail("is out of range");
    return static_cast<int>(number);
}

float Json::AsFloat() const {
    if (!Node(node).is_number()) Fail("is not a number");
    auto number = Node(node).get<float>();
    // A number such as 1e39 fits a double but becomes infinite as a float.
    if (!std::isfinite(number)) Fail("is out of range");
    return number;
}

bool Json::AsBool() const {
    if (!Node(node).is_boolean()) Fail("is not true or false");
    return Node(node).get<bool>();
}

std::string Json::AsString() const {
    if (!Node(node).is_string()) Fail("is not a text");
    return Node(node).get<std::string>();
}

}  // namespace engine
