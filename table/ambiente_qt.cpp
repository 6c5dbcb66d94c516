// The locale, the runtime folder Qt would fall back to and a cache folder for the libraries,
// named before Qt looks for them, and the accessibility bus joined from the start.
#include "table/ambiente_qt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvanta {

namespace {

void ScegliLocale() {
    for (const char* variabile : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (!qEnvironmentVariableIsEmpty(variabile)) {
            return;
        }
    }
    setenv("LC_CTYPE", "C.UTF-8", 1);
}

// The folder <prefix>-<user> in the temporary folder, made private to the user if it is not
// there; empty when it cannot be made or is not the user's alone.
QByteArray CartellaPrivata(const char* prefisso) {
    const uid_t utente = geteuid();
    // A user with no entry in the password database has a number only.
    const passwd* voce = getpwuid(utente);
    const QByteArray nome =
        voce != nullptr ? QByteArray(voce->pw_name) : QByteArray::number(quint64{utente});
    const QByteArray cartella = QFile::encodeName(QDir::tempPath()) + '/' + prefisso + '-' + nome;
    if (mkdir(cartella.constData(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    struct stat stato {};
    if (lstat(cartella.constData(), &stato) != 0 || !S_ISDIR(stato.st_mode) ||
        stato.st_uid != utente || (stato.st_mode & 0777) != 0700) {
        return {};
    }
    return cartella;
}

void ScegliCartellaRuntime() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QByteArray cartella = CartellaPrivata("runtime");
    if (!cartella.isEmpty()) {
        setenv("XDG_RUNTIME_DIR", cartella.constData(), 1);
    }
}

// Fontconfig writes the cache of a font folder newer than the system's cache of it (as a font
// package installed after fontconfig's trigger leaves one) into the user's cache folder, and
// says "No writable cache directories" on stderr when there is none. A home that is a folder the
// user may write holds one; with no home, or one that does not exist (a start under env -i, a
// build machine's), the cache goes to a private folder in the temporary folder.
void ScegliCartellaCache() {
    if (!qEnvironmentVariableIsEmpty("XDG_CACHE_HOME")) {
        return;
    }
    const QByteArray casa = qgetenv("HOME");
    struct stat stato {};
    if (!casa.isEmpty() && stat(casa.constData(), &stato) == 0 && S_ISDIR(stato.st_mode) &&
        access(casa.constData(), W_OK | X_OK) == 0) {
        return;
    }
    const QByteArray cartella = CartellaPrivata("cache");
    if (!cartella.isEmpty()) {
        setenv("XDG_CACHE_HOME", cartella.constData(), 1);
    }
}

} // namespace

void PreparaAmbienteQt() {
    ScegliLocale();
    ScegliCartellaRuntime();
    ScegliCartellaCache();
}

void UnisciBusAccessibilita() {
    if (qgetenv("NO_AT_BRIDGE") == "1" || qgetenv("QT_ACCESSIBILITY") == "0" ||
        qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        return;
    }
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
}

} // namespace sorvanta
