// The age gate: a window with the three date fields and Confirm, the panel that asks again for
// a date that cannot be right, and the refusal panel that a refused player meets from then on.

#include <string>

#include "content/screens/DashboardScreens.h"
#include "content/screens/DashboardWiring.h"
#include "content/screens/Kit.h"
#include "engine/scene/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextField.h"
#include "menus/dashboard/UIAgeVerification.h"

namespace content::dashboard {

using namespace engine;
using kit::kGrid;

namespace {

// The caption takes 5 grid steps and the field 9, which makes 14 of the 15. The underline is
// raised by the one step left over, so it lies along the lower edge of the box. Change these
// heights together.
constexpr float kFieldsHeight = 15 * kGrid;  // caption, field and underline
constexpr float kFieldHeight = 9 * kGrid;
constexpr float kUnderline = 6;
constexpr float kCaptionSize = 22;
constexpr float kCaptionHeight = 5 * kGrid;
constexpr float kFieldTextSize = 36;
constexpr float kFieldGap = 3 * kGrid;
constexpr float kHintHeight = 5 * kGrid;
constexpr float kHintSize = 22;
constexpr float kDisabledAlpha = 0.45f;

using kit::Make;

// One row of the table in BuildAgeGate. The last two members point at the picker's own references,
// which MakeField fills in once the widgets exist, so the picker must outlive the call.
struct Field {
    const char* name;
    const char* caption;
    size_t characters;
    float width;
    Ref<TextField>* input;
    Ref<Sprite>* underline;
};

/// A caption over a field the player types a number into, with its underline.
void MakeField(Object& row, const Field& f, float x, UIDatePicker& picker) {
    Widget& slot = Make<Widget>(row, std::string(f.name) + "Slot");
    // Anchored at the top middle of the row but with its pivot at the top left, so x is the
    // distance from the row's centre line to the slot's left edge.
    slot.anchorMin = slot.anchorMax = Vec2(0.5f, 1);
    slot.pivot = Vec2(0, 1);
    slot.size = Vec2(f.width, kFieldsHeight);
    slot.SetPosition(Vec2(x, 0));
    Label& caption =
        kit::MakeLabel(slot.GetObject(), "Caption", Text(f.caption), kCaptionSize, kit::kMuted);
    caption.SetAnchor(Anchor::StretchTop);
    caption.size.y = kCaptionHeight - kGrid;
    caption.align = TextAlign::Center;

    Sprite& box = *kit::Panel(slot.GetObject(), "Box", Vec2(0), content::palette::kNavyDeep).Get();
    box.SetAnchor(Anchor::StretchTop);
    box.size.y = kFieldHeight;
    box.SetPosition(Vec2(0, -kCaptionHeight));
    // The box and the underline are decoration and take no touches, leaving them to the text field
    // that covers the same area.
    box.raycastTarget = false;
    TextField& input = Make<TextField>(slot.GetObject(), f.name);
    input.color = kClear;  // the box behind shows the field
    input.SetAnchor(Anchor::StretchTop);
    input.size.y = kFieldHeight;
    input.SetPosition(Vec2(0, -kCaptionHeight));
    input.characterLimit = f.characters;
    input.textColor = kit::kWhite;
    input.placeholderColor = Color(Vec3(kit::kMuted), 0.6f);
    Label& text = kit::MakeLabel(input.GetObject(), "Text", "", kFieldTextSize, kit::kWhite,
                                 kBodyFont, FontWeight::Bold);
    text.SetAnchor(Anchor::Stretch);
    text.align = TextAlign::Center;
    input.label = &text;
    // The typed text is ignored here: each of the three fields only tells the one picker that
    // editing has ended.
    input.onEndEdit.Add(
        [to = Ref<UIDatePicker>(&picker)](Object&, const std::string&) { to->OnEndEdit(); });

    Sprite& line = Make<Sprite>(slot.GetObject(), "Underline");
    line.SetAnchor(Anchor::StretchBottom);
    line.size.y = kUnderline;
    line.SetPosition(Vec2(0, kGrid));
    // An empty field is not yet a valid date part, so the line starts in the invalid colour.
    line.color = UIDatePicker::kInvalidColor;
    line.raycastTarget = false;
    *f.input = &input;
    *f.underline = &line;
}

}  // namespace

// Builds the gate in one pass: the date window first, then the two panels that can replace or
// cover it. The menus object must carry a Canvas, as it is dereferenced at once. Body parts placed
// by hand sit at minus bodyHeight and then add their own height to it, so their order in the code
// is their order on the screen.
UIBase& BuildAgeGate(Object& menus) {
    kit::DefineSprites();
    Canvas& canvas = *menus.Get<Canvas>();
    kit::DialogParts dialog = kit::Dialog(canvas, "AgeVerification", Text("AgeTitle"));
    Widget::Of(*dialog.root)->depth = kGateDepth;
    UIAgeVerification& gate = dialog.Add<UIAgeVerification>();
    UIDatePicker& picker = dialog.window->Add<UIDatePicker>();
    gate.m_datePicker = &picker;

    dialog.Text("Body", Text("AgeBody"));
    Widget& row = Make<Widget>(*dialog.body, "Fields");
    row.SetAnchor(Anchor::StretchTop);
    row.size.y = kFieldsHeight;
    row.SetPosition(Vec2(0, -dialog.bodyHeight));
    dialog.bodyHeight += kFieldsHeight;
    const Field fields[] = {
        {"DayInput", "AgeDay", 2, 14 * kGrid, &picker.m_dayInput, &picker.m_dayUnderline},
        {"MonthInput", "AgeMonth", 2, 14 * kGrid, &picker.m_monthInput, &picker.m_monthUnderline},
        {"YearInput", "AgeYear", 4, 20 * kGrid, &picker.m_yearInput, &picker.m_yearUnderline},
    };
    // Starting at minus one gap cancels the gap that the loop adds after the last field. In grid
    // steps the widths 14, 14 and 20 with two gaps of 3 give 54, so the slots start at -27, -10
    // and 7 and the last one ends at 27, centred in the row.
    float total = -kFieldGap;
    for (const Field& f : fields) total += f.width + kFieldGap;
    float x = -total / 2;
    for (const Field& f : fields) {
        MakeField(row.GetObject(), f, x, picker);
        x += f.width + kFieldGap;
    }

    // Which field is wrong, once the player has typed a date that is not one.
    Label& hint = kit::MakeLabel(*dialog.body, "Hint", "", kHintSize, kit::kRed);
    hint.SetAnchor(Anchor::StretchTop);
    hint.size.y = kHintHeight;
    hint.align = TextAlign::Center;
    hint.SetPosition(Vec2(0, -dialog.bodyHeight));
    dialog.bodyHeight += kHintHeight;
    picker.m_pickerInputValid.Add(
        [p = Ref<UIDatePicker>(&picker), h = Ref<Label>(&hint)](bool valid) {
            // While all three fields are empty the hint stays blank, so a fresh gate does not open
            // with a complaint. With only the day typed and the date invalid, the picker's reason
            // is shown.
            bool typed = false;
            for (auto* field : {&p->m_dayInput, &p->m_monthInput, &p->m_yearInput})
                typed |= !(*field)->text.empty();
            h->text = valid || !typed ? "" : Text(p->GetInvalidDateReason());
        });

    auto links = LinkRow(dialog, {{"Terms", Text("LinkTerms")}, {"Privacy", Text("LinkPrivacy")}});
    Bind(links[0], gate, &UIAgeVerification::OpenTermsOfServices);
    Bind(links[1], gate, &UIAgeVerification::OpenPrivacyPolicy);
    kit::ButtonParts confirm = dialog.AddButton("ConfirmAge", Text("AgeConfirm"), kit::Primary);
    gate.m_confirmButton = confirm.button;
    // Confirm fades while there is no date to confirm, as the gate opens.
    Widget::Of(*confirm.root)->alpha = kDisabledAlpha;
    // A second listener on the same signal as the hint. It changes the look only; the button
    // itself was handed to the gate as m_confirmButton.
    picker.m_pickerInputValid.Add([c = Ref<Object>(confirm.root)](bool valid) {
        Widget::Of(*c)->alpha = valid ? 1 : kDisabledAlpha;
    });
    Bind(confirm, gate, &UIAgeVerification::OnConfirm);
    // The window with its shadow, which a refusal hides; the backdrop stays under the panel.
    Widget& dateWindow = Make<Widget>(*dialog.root, "DateWindow");
    // The new parent fills the dialog's root, so the shadow and window moved into it keep the same
    // area to be laid out in. The two names must match children of that root, since the result of
    // Child is used directly.
    dateWindow.SetAnchor(Anchor::Stretch);
    dateWindow.size = Vec2(0);
    for (const char* part : {"Shadow", "Window"})
        dialog.root->Child(part)->SetParent(&dateWindow.GetObject(), false);
    gate.m_ageVerificationWindow = &dateWindow.GetObject();

    // Asked again: over the window, which it blocks.
    kit::DialogParts invalid = kit::Dialog(canvas, "InvalidDate", Text("AgeInvalidTitle"));
    invalid.Text("Body", Text("age_verification_invalid_input_body_default"));
    Bind(invalid.AddButton("CloseInvalidDate", Text("AgeInvalidOk"), kit::Primary), gate,
         &UIAgeVerification::CloseInvalidInputPopUp);
    // Hanging the panel below the gate's root ties it to the gate, and depth 1 puts it in front of
    // the date window.
    Place(invalid, *dialog.root, 1);
    invalid.root->SetActive(false);
    gate.m_invalidInputPopUp = invalid.root;

    // Refused: in place of the window, on the gate's own backdrop.
    kit::DialogParts refused = kit::Dialog(canvas, "AgeRefused", Text("AgeRefusedTitle"));
    // Left as it was, this dialog's backdrop would be painted over the gate's own.
    refused.root->Get<Panel>()->background = kClear;
    refused.Text("Body", Text("AgeRefusedBody"));
    // The links are built again because those in the date window disappear along with it.
    auto refusedLinks = LinkRow(
        refused, {{"RefusedTerms", Text("LinkTerms")}, {"RefusedPrivacy", Text("LinkPrivacy")}});
    Bind(refusedLinks[0], gate, &UIAgeVerification::OpenTermsOfServices);
    Bind(refusedLinks[1], gate, &UIAgeVerification::OpenPrivacyPolicy);
    Bind(refused.AddButton("AgeContact", Text("AgeContact")), gate, &UIAgeVerification::SendEmail);
    Place(refused, *dialog.root, 1);
    refused.root->SetActive(false);
    gate.m_ageVerificationFailedPopUp = refused.root;
    return gate;
}

}  // namespace content::dashboard
