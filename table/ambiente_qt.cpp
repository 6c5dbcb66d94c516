// The locale and the runtime folder Qt would fall back to, named before Qt looks for them.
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

} // namespace sorvanta
