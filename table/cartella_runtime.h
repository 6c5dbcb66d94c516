// The folder for a session's sockets that Qt asks for when it starts.
#pragma once

namespace sorvanta {

// When XDG_RUNTIME_DIR is not set (a start under env -i, su or cron), makes the folder Qt would
// fall back to, runtime-<user> in the temporary folder, private to the user, and names it in
// XDG_RUNTIME_DIR, so that Qt finds it without a warning. A folder there that is not the user's
// alone is left as it is, unnamed: Qt then warns of it itself. To be called before Qt's
// application object is made.
void PreparaCartellaRuntime();

} // namespace sorvanta
