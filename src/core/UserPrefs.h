#pragma once
/// The game's blackboard: the player's lasting progress and settings, which Save writes to the
/// save file and Load reads back, and the shared state of the current selection and of the
/// running level, read and written directly by every part of the game.

#include <array>
#include <string>

class UserPrefs {
public:
    static constexpr int kEpisodes = 3;
    static constexpr int kUnlockableVehicles = 4;
    static constexpr int kCameraPresets = 8;
    static constexpr int kControlModes = 3;  // steering wheel, tilt, left and right buttons

    // Persisted progress and settings, in the order Save writes them.
    static inline bool isTryHummerPurchaseSucceed = false;
    static inline bool isTryHummerPurchase = false;
    static inline bool isColorUpateDone = false;
    static inline bool isAppFirstLaunch = true;
    static inline int accelerometerFactor = 2;  // 0 steering wheel, 1 tilt, 2 buttons
    static inline bool isIgnoreAds = false;
    static inline std::array<bool, kEpisodes> episodeUnlockArray{true, false, false};
    static inline std::array<bool, kUnlockableVehicles> vehicleUnlockArray{true, false, false,
                                                                           false};
    static inline std::array<int, kEpisodes> unlockLevelsArrays{1, 1, 1};  // highest unlocked
    static inline bool hasCheckedAge = false;
    static inline bool isValidAge = false;
    static inline bool isAllVehiclesUnlock = false;
    static inline bool isAllEpisdoesUnlock = false;
    static inline bool isMusic = true;
    static inline bool isSound = true;
    static inline int totalCoins = 1000;
    static inline int currentCameraControl = 1;  // view preset 1..8
    static inline int selectedEpisode = 1;
    static inline bool isRatesUS = false;
    static inline bool isTutorialSeen = true;
    static inline bool isFbFan = false;
    static inline bool isTwitterAnnouncer = false;
    static inline bool isCoinsPurchsed = false;
    static inline int coinsCollected = 0;
    static inline int vehiclesParked = 0;
    static inline bool isTutorialFinished = true;
    static inline bool isTouch = true;
    static inline bool isTilt = false;
    static inline bool isKPH = false;

    // Current selection; every launch starts with episode 1, level 1 and vehicle 1.
    static inline int currentEpisode = 1;
    static inline int currentLevel = 1;
    static inline int currentVehicle = 1;
    static inline int currentSelectedVehicle = 1;
    static inline int currentFontEpisode = 0;  // carousel rotation: 0 first, 1 third, 2 second card
    static inline int currentFontVehicle = 0;
    static inline int settingsPopupVal = 1;
    static inline int totalmissile = 3;

    // Live level flags.
    static inline bool isLeftLight = false;
    static inline bool isRightLight = false;
    static inline bool isHazardLightsOn = false;
    static inline bool isHeadLightsOn = false;
    static inline bool isBusStopped = false;
    static inline bool isAccelaratorPressed = false;
    static inline float rpmValue = 0;
    static inline float RPM = 0;
    static inline float nitroFactor = 0.5f;
    static inline bool isRespawn = false;
    static inline bool isTutorialBlast = false;
    static inline bool isRestCam = true;
    static inline std::string remainingtTimeForCurrentLevel = "0";  // whole seconds of fuel left
    static inline int totalParkingLot = 1;
    static inline float parkingLotLoadingValue = 0;
    static inline bool islevel4 = false;
    static inline bool PersonKilled = false;
    static inline int crashCause = 1;
    static inline bool isAmazonBuild = false;
    static inline bool isGoogleSignedIn = false;

    // Scoring amounts and texts.
    static inline int coinsToAddOnParking = 200;
    static inline std::string parkingText = "+200 coins earned";
    static inline int coinsToAddOnTicketChecked = 100;
    static inline std::string ticketCheckedText = "Tickets inspection cleared!!! +100 coins";
    static inline int coinsToDeductOnTicketChecking = 100;
    static inline std::string ticketNotCheckedText = "Ticket checking bypassed!!! -100 coins";
    static inline int coinsToDeductOnHardBrake = 50;
    static inline float currenHeight = 1.75f;
    static inline float currentDistance = 4.2f;

    /// Writes the persisted fields to the store and flushes it to the save file.
    static void Save();
    /// Reads the persisted fields back, each defaulting to its present value; numbers used as
    /// indices are brought into their ranges.
    static void Load();
};
