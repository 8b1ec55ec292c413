/*
 * Builds mail links by percent-encoding the subject byte by byte, leaving letters, digits and four
 * marks as they are.
 */
#include "menus/dashboard/MailLink.h"

#include <cctype>

namespace mail_link {

std::string Escape(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Unsigned, so that bytes above 127 give valid kHex indexes: 0xC3 becomes "%C3", and "&"
        // becomes "%26" rather than ending the subject.
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else if (c == ' ') {
            out += "%20";  // "+" in form encoding, which the mail handlers do not all read
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::string To(std::string_view address, std::string_view subject) {
    return "mailto:" + std::string(address) + "?subject=" + Escape(subject) + "&body=" + Escape("");
}

}  // namespace mail_link
