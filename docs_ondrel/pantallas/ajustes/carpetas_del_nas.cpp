/*
 * Loads one level of NAS folders and shapes it into rows for QML. `pedir` takes the path from
 * `m_carpeta` and leaves the request to `m_hijas`, whose callback emits `cambio`; `filas` is built
 * anew at each read. Setting `carpeta` does not fetch anything, so `pedir` has to be called after
 * it.
 */
#include "docs_ondrel/pantallas/ajustes/carpetas_del_nas.h"

#include "docs_ondrel/pantallas/ajustes/reglas_de_carpetas.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"

using namespace Qt::StringLiterals;

void CarpetasDelNas::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

void CarpetasDelNas::ponerCarpeta(const QVariantMap &carpeta)
{
    m_carpeta = carpeta;
    Q_EMIT cambio();
}

QString CarpetasDelNas::titulo() const
{
    return m_carpeta.isEmpty() ? tr("Add Folder") : m_carpeta.value(u"nombre"_s).toString();
}

QString CarpetasDelNas::tituloDeGrupo() const
{
    return m_carpeta.isEmpty() ? tr("NAS") : m_carpeta.value(u"ruta"_s).toString();
}

QVariantList CarpetasDelNas::filas() const
{
    QVariantList filas;
    for (const CarpetaDelNas &c : m_hijas.lista()) {
        filas.append(QVariantMap{
            {u"carpeta"_s, RegistrosEnQml::carpetaDelNas(c)},
            {u"nombre"_s, c.nombre()},
            {u"porQueNo"_s, ReglasDeCarpetas::porQueNo(c.estado(), c.motivo())},
            {u"agregable"_s, ReglasDeCarpetas::sePuedeAgregar(c.estado(), c.motivo())},
            {u"entrable"_s, ReglasDeCarpetas::sePuedeEntrar(c.hijas(), c.motivo())},
        });
    }
    return filas;
}

void CarpetasDelNas::pedir()
{
    if (!m_alcance)
        return;
    // An empty map gives an empty path. The lambda holds its own copy, so setting another
    // `carpeta` does not alter a request already made.
    const QString ruta = m_carpeta.value(u"ruta"_s).toString();
    m_hijas.pedir(
        this, m_alcance->casa(), [ruta](ClienteCasa &casa) { return casa.explorarNas(ruta); },
        [this] { Q_EMIT cambio(); });
    // Announces the pending state; the callback above announces the answer or the failure.
    Q_EMIT cambio();
}
