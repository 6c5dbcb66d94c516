// What Qt looks for in the environment when it starts, for a start from a bare one.
#pragma once

namespace sorvanta {

// Does silently what Qt and its libraries would do with a warning when the environment names no
// locale, no runtime folder or no cache folder (a start under env -i, su or cron). With no
// locale chosen at all, the characters are taken as UTF-8 (C.UTF-8), as Qt would switch to.
// Without XDG_RUNTIME_DIR, the folder Qt would fall back to, runtime-<user> in the temporary
// folder, is made private to the user and named; a folder there that is not the user's alone is
// left unnamed, for Qt to warn of. Without XDG_CACHE_HOME and a home the user may write,
// cache-<user> beside it is made and named the same way, so that fontconfig has a cache folder
// it may write instead of saying it has none. To be called before Qt's application object is
// made.
void PreparaAmbienteQt();

// Joins the accessibility bus from the start, as GTK programs do, so that a screen reader finds
// the window whenever it starts: Qt by itself joins only when a reader is already on as it
// starts (ScreenReaderEnabled, on newer Qt also IsEnabled) and never follows a reader turned on
// later. A person who turned the bridge to assistive technology off, NO_AT_BRIDGE=1 as GTK
// programs obey or QT_ACCESSIBILITY=0, is obeyed; Qt's own switch,
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON, already set is left as it is (Qt takes it as on whatever its
// value, empty or 0 too). Qt reads the switch once, so this is called before Qt's application
// object is made.
void UnisciBusAccessibilita();

} // namespace sorvanta
