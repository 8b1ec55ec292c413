// The menu framework on a small scene of its own: a manager with menus that count their hooks.

#include <gtest/gtest.h>

#include "core/GameTestSupport.h"
#include "menus/dashboard/SceneMenuManager.h"
#include "menus/dashboard/UIBase.h"

namespace {

using engine::Object;
using engine::World;

class CountingMenu : public UIBase {
public:
    bool backCloses = false;
    int opened = 0, closed = 0;
    bool MenuCanBeClosedByBackButton() const override { return backCloses; }
    void OnMenuOpen() override { ++opened; }
    void OnMenuClose() override { ++closed; }
    void OnSceneLoaded(const std::string& scene) override { loaded.push_back(scene); }
    std::vector<std::string> loaded;
};
class DerivedMenu : public CountingMenu {};

class Manager : public SceneMenuManager {
public:
    std::string SceneName() const override { return "Test"; }
};

class MenuFramework : public GameTest {
protected:
    /// Menus named as given, below one manager; those marked unclosable start showing.
    void Build(const std::vector<std::string>& names, const std::vector<bool>& closable) {
        World::RegisterScene("Menus", [=, this](World& world) {
            Object& root = world.CreateObject("Menus");
            Object& group = world.CreateObject("Group", &root);  // menus may sit deeper down
            auto& manager = root.Add<Manager>();
            for (size_t i = 0; i < names.size(); ++i) {
                Object& o = world.CreateObject(names[i], &group);
                CountingMenu& menu = i == names.size() - 1 && derivedLast ? o.Add<DerivedMenu>()
                                                                          : o.Add<CountingMenu>();
                menu.m_menuCanBeClosed = closable[i];
                manager.m_menus.emplace_back(&menu);
                menus.emplace_back(&menu);
            }
            this->manager = &manager;
        });
        World::Get().LoadScene("Menus");
        Frames(1);
    }
    CountingMenu& M(size_t i) { return *menus[i].Get(); }
    bool On(size_t i) { return M(i).GetObject().ActiveSelf(); }

    bool derivedLast = false;
    std::vector<engine::Ref<CountingMenu>> menus;
    engine::Ref<Manager> manager;
};

// At creation the closable menus hide and the unclosable keep their state; showing one closes
// the other closable menus, leaves the unclosable up, and a menu already up is not opened again.
TEST_F(MenuFramework, ShowingAMenuClosesTheOtherClosableOnesAndOpensItOnce) {
    Build({"Main", "Shop", "Options"}, {false, true, true});
    EXPECT_TRUE(On(0));
    EXPECT_FALSE(On(1));
    EXPECT_FALSE(On(2));
    EXPECT_EQ(manager->ShowMenu("Shop", true), &M(1));
    EXPECT_TRUE(On(1));
    EXPECT_EQ(M(1).opened, 1);
    manager->ShowMenu("Options", true);
    EXPECT_FALSE(On(1));
    EXPECT_TRUE(On(0));
    EXPECT_EQ(M(1).closed, 1);
    EXPECT_EQ(M(0).closed, 0);
    manager->ShowMenu("Options", true);
    EXPECT_EQ(M(2).opened, 1);
    EXPECT_EQ(M(1).closed, 2);  // closed again, although hidden
    EXPECT_EQ(manager->ActiveMenuCount(false), 1);
    EXPECT_EQ(manager->ActiveMenuCount(true), 2);
    EXPECT_EQ(manager->ShowMenu("Nowhere", true), nullptr);
    EXPECT_TRUE(On(2));
}

// Two menus of one name: the first is found, and showing one closes neither.
TEST_F(MenuFramework, MenusOfOneNameAreNotClosedByEachOther) {
    Build({"Twin", "Twin", "Other"}, {true, true, true});
    EXPECT_EQ(manager->FindMenu("Twin"), &M(0));
    M(1).GetObject().SetActive(true);
    manager->ShowMenu(M(0), true);
    EXPECT_TRUE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_EQ(M(1).closed, 0);
    EXPECT_EQ(M(2).closed, 1);
}

// The back key closes the first menu that it may close, showing or not, and only that one.
TEST_F(MenuFramework, DeviceBackClosesTheFirstBackClosableMenuEvenWhenHidden) {
    Build({"Hub", "Hidden", "Up"}, {false, true, true});
    M(1).backCloses = M(2).backCloses = true;
    manager->ShowMenu("Up", false);
    manager->OnDeviceBack();
    EXPECT_EQ(M(1).closed, 1);
    EXPECT_TRUE(On(2));
    EXPECT_EQ(M(2).closed, 0);
}

TEST_F(MenuFramework, LookUpsByNameListAndExactClass) {
    derivedLast = true;
    Build({"A", "B"}, {true, true});
    EXPECT_EQ(manager->GetMenuNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manager->FindMenu<CountingMenu>(), &M(0));
    EXPECT_EQ(manager->FindMenu<DerivedMenu>(), &M(1));
    EXPECT_EQ(SceneMenuManager::GetUIMenu<DerivedMenu>(), &M(1));
    EXPECT_EQ(M(1).MenuManager(), manager.Get());
    manager->m_menus.erase(manager->m_menus.begin());
    EXPECT_EQ(manager->FindMenu<CountingMenu>(), nullptr);  // B is derived, not one
    manager->m_menus.clear();
    EXPECT_EQ(manager->GetMenuNames(), std::nullopt);
    EXPECT_FALSE(manager->HasActiveMenu());
}

// A menu destroyed before its scene ends is passed over by every walk of the list.
TEST_F(MenuFramework, ADestroyedMenuIsPassedOver) {
    Build({"Gone", "Shop"}, {true, true});
    M(0).backCloses = true;
    engine::Destroy(M(0).GetObject());
    Frames(1);
    manager->ShowMenu("Shop", true);
    EXPECT_TRUE(On(1));
    EXPECT_EQ(manager->GetMenuNames(), (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(manager->ActiveMenuCount(true), 1);
    manager->OnDeviceBack();  // the back-closable menu is gone: nothing closes
    EXPECT_TRUE(On(1));
    manager->SetAllMenusActive(false);
    EXPECT_FALSE(manager->HasActiveMenu());
}

// A menu hears of the scenes loaded while it is enabled (its own among them), and only then.
TEST_F(MenuFramework, AnEnabledMenuHearsOfLoadedScenes) {
    Build({"Main", "Shop"}, {false, true});
    World::RegisterScene("Extra", [](World&) {});
    engine::Object& keeper = M(0).GetObject();
    keeper.DontDestroyOnLoad();
    World::Get().LoadScene("Extra");
    Frames(1);
    keeper.SetActive(false);
    World::Get().LoadScene("Extra");
    Frames(1);
    EXPECT_EQ(menus[0]->loaded, (std::vector<std::string>{"Menus", "Extra"}));
}

// A menu with no manager above it says so and gets none.
TEST_F(MenuFramework, AMenuWithoutAManagerFindsNone) {
    World::RegisterScene("Loose", [](World& world) {
        world.CreateObject("Parent");
        world.CreateObject("Loose", world.Find("Parent")).Add<CountingMenu>();
    });
    World::Get().LoadScene("Loose");
    Frames(1);
    EXPECT_EQ(engine::Find("Loose")->Get<CountingMenu>()->MenuManager(), nullptr);
}

}  // namespace
