/* The host interface of the services library: how a game lends it a data folder, a language, a
 * log and a way to draw, and hands it the player's taps and the passing of game time. Everything
 * here is called on the game's main thread; the library itself never links to the game. */
#ifndef OPALINE_HOST_H
#define OPALINE_HOST_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Drawing callbacks, in the host's units with y counting up from the bottom left. Colours are
 * RGBA8 with R in the highest byte (0xffc21aff is taxi yellow). */
typedef struct OpalineHostDrawing {
    void* user;
    void (*fill_rect)(void* user, float x, float y, float width, float height, uint32_t rgba,
                      float corner_radius);
    /* Draws one line of text with its baseline's left end at (x, y). */
    void (*text)(void* user, float x, float y, float size, uint32_t rgba, const char* utf8);
    /* Width of one line of text; may be null, then the library estimates it. */
    float (*text_width)(void* user, float size, const char* utf8);
    /* The same two for a title, in the host's display face; either may be null, then the
     * body face's own is used. */
    void (*title)(void* user, float x, float y, float size, uint32_t rgba, const char* utf8);
    float (*title_width)(void* user, float size, const char* utf8);
} OpalineHostDrawing;

/* Log levels of the host log callback. */
enum { OPALINE_LOG_INFO = 0, OPALINE_LOG_WARNING = 1, OPALINE_LOG_ERROR = 2 };
typedef void (*OpalineHostLog)(int level, const char* utf8);

/* Where consent answers, analytics, traces, the library's log and the download cache live. */
void OpalineHost_SetDataFolder(const char* path);
/* Two-letter language of the localised texts ("en", "fr", ...). */
void OpalineHost_SetLanguage(const char* code);
/* Receives every line of the library's log as well; null stops it. */
void OpalineHost_SetLog(OpalineHostLog log);
/* Copies the callbacks; null stops drawing. */
void OpalineHost_SetDrawing(const OpalineHostDrawing* drawing);
/* Advances the library's game clock and draws what it shows (dialogs, ads, the debug overlay)
 * on a screen of that size. */
void OpalineHost_Frame(float game_seconds, float width, float height);
/* A tap at (x, y) on the screen last drawn; non-zero when the library took it. */
int32_t OpalineHost_Tap(float x, float y);
/* What is on screen, as a JSON text of cards and buttons with their rectangles; free() it. */
char* OpalineHost_DescribeScreen(void);
/* Waits until the library's callback thread has nothing queued or running, for at most that
 * long; a host that must run the same way every time calls it between its frames. */
void OpalineHost_Settle(int32_t milliseconds);
/* Stops the library's threads, dropping work still queued; no callback comes afterwards. */
void OpalineHost_Shutdown(void);

#ifdef __cplusplus
}
#endif

#endif
