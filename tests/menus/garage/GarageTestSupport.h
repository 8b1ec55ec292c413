#pragma once
// The garage from its real template in the menu scene, with its popups, taking taps.

#include <string>

#include "content/models/VehicleTemplates.h"
#include "content/screens/Garage.h"
#include "core/SwitchScene.h"
#include "core/VehicleDatabase.h"
#include "engine/ui/Label.h"
#include "hud/PopupTestSupport.h"

class GarageTest : public PopupTest {
protected:
    using Vehicle = VehicleClass::Vehicle;

    void SetUp() override {
        PopupTest::SetUp();
        // The real templates in place of the fixture's stand-ins.
        content::RegisterGarage();
        content::RegisterVehicleTemplates();
        engine::World::RegisterScene(Constants::SCENE_MENU, [](engine::World& world) {
            content::BuildMenuPopups(world);
            world.CreateObject("SwitchScene").Add<SwitchScene>();
        });
    }

    /// The menu scene, which opens the garage on the current vehicle.
    void OpenGarage() {
        engine::World::Get().LoadScene(Constants::SCENE_MENU);
        Frames(3);
    }

    static Vehicle& Record(int vehicle) {
        return VehicleDatabase::Instance()->m_vehicles[static_cast<size_t>(vehicle - 1)];
    }
    static engine::Object& Named(std::string_view name) {
        engine::Object* object = engine::Find(name);
        if (!object) throw std::runtime_error("nothing named " + std::string(name));
        return *object;
    }
    static std::string TextOf(std::string_view name) {
        return Named(name).Get<engine::Label>()->text;
    }
    /// Whether the active object of that name is there (a hidden popup is not).
    static bool Shown(std::string_view name) { return engine::Find(name) != nullptr; }
    static int Saved(const std::string& key) {
        auto entries = testing_support::SavedEntries();
        auto it = entries.find(key);
        return it == entries.end() ? -1 : std::get<int>(it->second);
    }
};
