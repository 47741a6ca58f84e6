/*
 * Chooses the foreground implementation at compile time, so a build includes and returns just one.
 */
#include "al_frente/al_frente.h"

#ifdef Q_OS_WIN
#include "al_frente/al_frente_windows.h"
#else
#include "al_frente/al_frente_qt.h"
#endif

std::shared_ptr<AlFrente> AlFrente::deEsteSistema()
{
#ifdef Q_OS_WIN
    return std::make_shared<AlFrenteWindows>();
#else
    return std::make_shared<AlFrenteQt>();
#endif
}
