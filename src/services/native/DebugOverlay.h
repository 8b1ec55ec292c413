#pragma once
/// The debug overlay: diagnostics that the game adds by path, and small immediate-mode widgets
/// (text, buttons, collapsing headers, checkboxes) that the game submits every frame while the
/// overlay shows; a widget tapped in one frame answers true at its next submission.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace opaline {

class Library;

class DebugOverlay {
public:
    explicit DebugOverlay(Library& library) : library(library) {}

    void Show();
    void Hide();
    bool Enabled();
    void AddDiagnostics(const std::string& path, const std::string& json);
    std::string Keywords();

    void Text(const std::string& label);
    bool Button(const std::string& label);
    bool CollapsingHeader(const std::string& label);
    bool Checkbox(const std::string& label, bool state);

    /// Puts what was submitted since the last frame on screen.
    void Frame();

private:
    enum class Row { Text, Button, Header, Checkbox };
    struct Widget {
        Row row;
        std::string label;
        bool state = false;
    };
    bool TakeTap(const std::string& label);

    Library& library;
    std::mutex lock;
    int card = 0;
    std::map<std::string, std::string> diagnostics;
    std::vector<Widget> submitted;
    std::set<std::string> tapped;
    std::set<std::string> openHeaders;
};

}  // namespace opaline
