#pragma once

// The moment the player left the game, kept in the settings store for the base's offline bonus:
// "lastOnlineTime" holds the local date and time as text in the general form "MM/dd/yyyy
// HH:mm:ss", the same on every device so that the base can read it back whatever the phone's
// language, and "OnlineCheck" is cleared.
class OfflineTime {
public:
    static constexpr const char* lastOnlineTimeKey = "lastOnlineTime";
    static constexpr const char* onlineCheckKey = "OnlineCheck";

    // Writes both keys for now and saves the settings store at once: a phone may end a
    // backgrounded app without another word.
    static void Save();
};
