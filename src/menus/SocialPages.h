#pragma once
/// The studio's pages that the menus' social buttons open; following one marks the player as a
/// fan for the games service.

namespace social_pages {

/// The studio's page on the social network (UserPrefs::isFbFan).
void FollowSocialPage();
/// The studio's page on the microblogging service (UserPrefs::isTwitterAnnouncer).
void FollowMicroblog();

}  // namespace social_pages
