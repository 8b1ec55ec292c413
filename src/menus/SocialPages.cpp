/*
 * Sets the flag of the page being followed before submitting the achievement, and opens the
 * configured link last, without waiting for any sign that the player really followed.
 */
#include "menus/SocialPages.h"

#include "core/GameManager.h"
#include "core/LinkSettings.h"
#include "core/UserPrefs.h"
#include "engine/platform/Links.h"

namespace social_pages {

void FollowSocialPage() {
    UserPrefs::isFbFan = true;
    GameManager::Instance().SubmitAchievement();
    engine::Links::Open(LinkSettings::Get().socialPage);
}

void FollowMicroblog() {
    UserPrefs::isTwitterAnnouncer = true;
    GameManager::Instance().SubmitAchievement();
    engine::Links::Open(LinkSettings::Get().microblogPage);
}

}  // namespace social_pages
