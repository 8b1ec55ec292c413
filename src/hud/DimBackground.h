#pragma once
/// The dim backdrop behind the popups: the object tagged "SubMenuBackground". It is on when its
/// widget is enabled and it sits at z 0, off when the widget is disabled and it sits at z 1.

class DimBackground {
public:
    static constexpr const char* kTag = "SubMenuBackground";
    /// Does nothing when the scene has no backdrop.
    static void Set(bool on);
};
