// The locale and the runtime folder Qt would fall back to, named before Qt looks for them, and
// the accessibility bus joined from the start.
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

void ScegliCartellaRuntime() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const uid_t utente = geteuid();
    // A user with no entry in the password database has a number only.
    const passwd* voce = getpwuid(utente);
    const QByteArray nome =
        voce != nullptr ? QByteArray(voce->pw_name) : QByteArray::number(quint64{utente});
    const QByteArray cartella = QFile::encodeName(QDir::tempPath()) + "/runtime-" + nome;
    if (mkdir(cartella.constData(), 0700) != 0 && errno != EEXIST) {
        return;
    }
    struct stat stato {};
    if (lstat(cartella.constData(), &stato) != 0 || !S_ISDIR(stato.st_mode) ||
        stato.st_uid != utente || (stato.st_mode & 0777) != 0700) {
        return;
    }
    setenv("XDG_RUNTIME_DIR", cartella.constData(), 1);
}

} // namespace

void PreparaAmbienteQt() {
    ScegliLocale();
    ScegliCartellaRuntime();
}

void UnisciBusAccessibilita() {
    if (qgetenv("NO_AT_BRIDGE") == "1" || qgetenv("QT_ACCESSIBILITY") == "0" ||
        qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        return;
    }
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
}

} // namespace sorvanta
