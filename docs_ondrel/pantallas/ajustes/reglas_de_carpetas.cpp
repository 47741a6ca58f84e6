/*
 * Turns what is known of a folder into translated sentences and yes/no answers for QML. The
 * functions are static and keep no state, so each result depends only on the arguments and the
 * translation in use.
 */
#include "docs_ondrel/pantallas/ajustes/reglas_de_carpetas.h"

using namespace Qt::StringLiterals;

ReglasDeCarpetas *ReglasDeCarpetas::create(QQmlEngine *, QJSEngine *)
{
    // The constructor is private, so QML gets its singleton through this function, and the engine
    // owns the object returned.
    return new ReglasDeCarpetas;
}

QString ReglasDeCarpetas::resumen(bool esta, bool paraTodos, int personas)
{
    // The order decides: (false, true, 3) gives the missing-folder text, and (true, true, 3) gives
    // the whole household without a count.
    if (!esta)
        return faltaEnElNas();
    if (paraTodos)
        return tr("Whole household");
    if (personas == 0)
        return tr("Nobody sees it");
    if (personas == 1)
        return tr("1 person sees it");
    return tr("%1 people see it").arg(personas);
}

QString ReglasDeCarpetas::faltaEnElNas()
{
    return tr("Not on the NAS: it was moved or deleted");
}

QString ReglasDeCarpetas::porQueNo(const QString &estado, const QString &motivo)
{
    // `estado` and `motivo` are tested interleaved, so "contiene" together with "personal" gives
    // the personal text.
    if (estado == "mirada"_L1)
        return tr("Already a household folder");
    if (estado == "adentro"_L1)
        return tr("Inside a household folder");
    if (motivo == "personal"_L1)
        return tr("Personal: belongs to someone's NAS user");
    if (motivo == "cuentas"_L1)
        return tr("The NAS personal folders");
    if (estado == "contiene"_L1)
        return tr("Has a household folder inside");
    if (motivo == "encimada"_L1)
        return tr("It overlaps a household folder that's already there.");
    if (motivo == "reservada"_L1)
        return tr("NAS system folder");
    if (motivo == "disco"_L1)
        return tr("Has personal folders inside");
    // Reached with no known reason: both texts empty gives an empty answer, and an unknown value
    // in either gives the general refusal.
    if (sePuedeAgregar(estado, motivo))
        return {};
    return tr("Can't be added");
}

bool ReglasDeCarpetas::sePuedeAgregar(const QString &estado, const QString &motivo)
{
    return estado.isEmpty() && motivo.isEmpty();
}

bool ReglasDeCarpetas::sePuedeEntrar(bool hijas, const QString &motivo)
{
    return hijas && motivo != "personal"_L1;
}
