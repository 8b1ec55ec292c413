#pragma once
/// The mail links the dashboard opens: "mailto:" with a subject and an empty body, escaped the
/// way the publisher's mail handlers read them (a space as "%20").

#include <string>
#include <string_view>

namespace mail_link {

/// URL encoding in which a space becomes "+", with every "+" then written "%20".
std::string Escape(std::string_view text);
std::string To(std::string_view address, std::string_view subject);

}  // namespace mail_link
