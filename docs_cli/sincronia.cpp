/*
 * Brings a target folder in line with a source folder between this computer and the NAS, in the
 * direction the options give. One coroutine walks the folder pairs, compares their entries,
 * creates and deletes, and queues files; a fixed number of slots take files from that queue, woken
 * by cambio(). A failure of one entry is recorded and the run goes on, while a cut network stops
 * walk and slots through seguir(). A dry run takes the same path but only counts and reports. The
 * coroutines share plain members without locks, so they must run on one thread.
 */
#include "sincronia.h"

#include "contexto_cli.h"
#include "errores_cli.h"
#include "orden_subir.h"
#include "proxima_senal.h"
#include "rutas.h"
#include "texto_visible.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/piezas/formato.h"
#include "docs_ondrel/servicios/subidas.h"
#include "l10n/idiomas.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <typeinfo>

using namespace sincronia;

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(Sincronia)
};

// The part of a download that an interrupted run leaves beside its target; the name changes
// with the NAS file's size and time, so a part of an older version is never continued.
const QString prefijoDeParte = QStringLiteral(".docs-sinc-");
const QString finDeParte = QStringLiteral(".parte");

// Path of the part file for one version of a NAS file. The same path, size and time give the same
// name in a later run, which is how an interrupted download is found again.
QString parteDe(const QString &carpeta, const QString &ruta, qint64 tamano, std::optional<qint64> modificadoMs)
{
    // The line ends keep the fields apart: size 1 with time 23 and size 12 with time 3 would
    // otherwise give the same text. An unknown time counts as -1.
    const QByteArray clave = ruta.toUtf8() + '\n' + QByteArray::number(tamano) + '\n'
                             + QByteArray::number(modificadoMs.value_or(-1));
    const QByteArray resumen = QCryptographicHash::hash(clave, QCryptographicHash::Sha256).toHex().left(24);
    return carpeta + QLatin1Char('/') + prefijoDeParte + QString::fromLatin1(resumen) + finDeParte;
}

// Tells the part files by both ends of their name, so that they can be kept out of the comparison
// with the NAS.
bool esParte(const QString &nombre)
{
    return nombre.startsWith(prefijoDeParte) && nombre.endsWith(finDeParte);
}

qint64 modificacion(const QFileInfo &info)
{
    return info.lastModified().toUTC().toMSecsSinceEpoch();
}

// Builds the path shown in reports, relative to the top folder: "" and "a" give "a", then "a" and
// "b" give "a/b".
QString unir(const QString &relativa, const QString &nombre)
{
    return relativa.isEmpty() ? nombre : relativa + QLatin1Char('/') + nombre;
}

// The root already is a slash, so it is dropped before joining: "/" and "a" give "/a" and not
// "//a".
QString dentroDelNas(const QString &carpeta, const QString &nombre)
{
    return (carpeta == QLatin1String("/") ? QString() : carpeta) + QLatin1Char('/') + nombre;
}

// Turns a reason code into the sentence for a person. A code without a sentence of its own gets
// the general one at the end, and the direction picks the side whose limit applies.
QString motivo(const QString &codigo, Sentido sentido)
{
    if (codigo == QLatin1String("nombre_con_punto"))
        return Textos::tr("the NAS stores no names that start with a dot");
    if (codigo == QLatin1String("nombre_largo"))
        return sentido == Sentido::subir ? Textos::tr("its name is too long for the NAS")
                                         : Textos::tr("its name is too long for this computer");
    if (codigo == QLatin1String("mismo_lugar"))
        return Textos::tr("another entry of its folder would take the same place on this disk (the same name, or one "
                          "that differs only in case where the disk takes both as one)");
    if (codigo == QLatin1String("enlace"))
        return Textos::tr("it is a link to a folder, which is not followed");
    if (codigo == QLatin1String("conflicto"))
        return Textos::tr("it is a file on one side and a folder on the other; --delete replaces it");
    return sentido == Sentido::subir ? Textos::tr("its name can't be used on the NAS")
                                     : Textos::tr("its name can't be used on this computer");
}

} // namespace

// Makes at least one slot, even when the options ask for zero or fewer; with none, nothing would
// take files from the queue. The number of slots stays fixed afterwards, which the references and
// indexes into m_ranuras rely on.
Sincronia::Sincronia(ContextoCli &contexto, ClienteDocs *docs, Opciones opciones)
    : m_contexto(contexto)
    , m_docs(docs)
    , m_opciones(std::move(opciones))
    , m_ranuras(std::size_t(std::max(1, m_opciones.transferencias)))
{
    // Finds the slot by upload id; an empty id is skipped because idle slots have an empty one
    // too. The sum is a position in the file: a chunk from byte 8192 with 100 bytes sent gives
    // 8292.
    connect(&contexto.red(), &RedConAvance::subiendo, this, [this](const QString &subida, qint64 desde, qint64 enviados) {
        for (Ranura &ranura : m_ranuras)
            if (!subida.isEmpty() && ranura.subida == subida)
                ranura.hechos = desde + enviados;
        dibujar();
    });
    // The bytes reported belong to this request alone, so a resumed download adds `base`, the size
    // of the part it started from: 5000 on disk and 200 received give 5200.
    connect(&contexto.red(), &RedConAvance::bajando, this, [this](const QString &ruta, qint64 recibidos, qint64) {
        for (Ranura &ranura : m_ranuras)
            if (!ruta.isEmpty() && ranura.ruta == ruta)
                ranura.hechos = ranura.base + recibidos;
        dibujar();
    });
}

Sincronia::~Sincronia() = default;

// Finds out whether the disk tells upper from lower case without writing to it: it takes a name
// that exists, flips its case and looks for the result. If "Foto" is there and "fOTO" is found
// too, the disk takes both as one and the answer is false.
bool Sincronia::distingueMayusculas(const QString &carpeta)
{
    QString existente = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
    // The folder may not exist yet, so the search climbs to the nearest one that does; the test
    // for the root ends it.
    while (!QFileInfo(existente).isDir() && existente != QDir::rootPath() && !existente.isEmpty())
        existente = QFileInfo(existente).absolutePath();
    const auto volteado = [](const QString &nombre) {
        QString otro = nombre;
        for (QChar &c : otro)
            c = c.isUpper() ? c.toLower() : c.toUpper();
        return otro;
    };
    // A name such as "2024" reads the same in both cases and tells nothing about the disk.
    const auto conLetras = [](const QString &nombre) {
        return std::any_of(nombre.cbegin(), nombre.cend(), [](QChar c) { return c.toLower() != c.toUpper(); });
    };
    // A name inside the folder lives on its disk; the folder's own name, on its parent's.
    QStringList nombres = QDir(existente).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QString dondeEstan = existente;
    if (!std::any_of(nombres.cbegin(), nombres.cend(), conLetras)) {
        nombres = {QFileInfo(existente).fileName()};
        dondeEstan = QFileInfo(existente).absolutePath();
    }
    for (const QString &nombre : std::as_const(nombres)) {
        if (!conLetras(nombre))
            continue;
        const QString otro = volteado(nombre);
        // A name that the flip leaves unchanged would find itself and prove nothing.
        if (otro == nombre)
            continue;
        // The first name that can be tested decides; the rest are not looked at.
        return !QFileInfo::exists(dondeEstan + QLatin1Char('/') + otro);
    }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // No name could be tested, so the usual habit of the platform's disks is assumed: on Windows
    // and macOS they take both cases as one.
    return false;
#else
    return true;
#endif
}

// Starts the slots first, so files move while folders are still being listed, then walks the tree
// and waits for the slots to empty the queue. The summary comes last, when the counters no longer
// change.
QCoro::Task<CodigoDeSalida> Sincronia::correr()
{
    m_reloj.start();
    // For an upload the disk is not tested: the target is the NAS, whose names are compared here
    // as distinct by case.
    m_distingueMayusculas = m_opciones.sentido == Sentido::subir || distingueMayusculas(m_opciones.local);
    if (!m_opciones.ensayo)
        m_contexto.avance().empezar(Textos::tr("%1/%n file(s)", nullptr, 0).arg(0), 0);

    // Each task runs until its first wait. The queue is still empty, so the slots stop at the wait
    // for cambio() inside trabajar().
    std::vector<QCoro::Task<>> trabajos;
    for (int ranura = 0; ranura < int(m_ranuras.size()); ++ranura)
        trabajos.push_back(trabajar(ranura));
    std::exception_ptr falla;
    try {
        co_await recorrer();
    } catch (...) {
        // Held back until the slots have ended: they use this object and must not be left running
        // when the exception leaves.
        falla = std::current_exception();
    }
    // Set before the signal, so that a slot woken by it finds the walk finished and can end once
    // the queue is empty.
    m_recorrido = true;
    Q_EMIT cambio();
    for (QCoro::Task<> &trabajo : trabajos)
        co_await std::move(trabajo);
    if (falla)
        std::rethrow_exception(falla);

    if (!m_opciones.ensayo) {
        dibujar();
        m_contexto.avance().terminar();
    }
    // Looked at after the slots have ended; an interrupted run gives no summary.
    if (m_contexto.red().cortada())
        co_return CodigoDeSalida::interrumpido;

    const double segundos = double(m_reloj.elapsed()) / 1000.0;
    m_contexto.salida().renglon(QJsonObject{{QStringLiteral("accion"), QStringLiteral("resumen")},
                                            {QStringLiteral("ensayo"), m_opciones.ensayo},
                                            {QStringLiteral("enviados"), m_enviados},
                                            {QStringLiteral("bytes"), double(m_bytesEnviados)},
                                            {QStringLiteral("carpetas"), m_carpetas},
                                            {QStringLiteral("eliminados"), m_eliminados},
                                            {QStringLiteral("iguales"), m_iguales},
                                            {QStringLiteral("no_sincronizados"), int(m_noSincronizados.size())},
                                            {QStringLiteral("segundos"), segundos}});
    const QString idioma = idiomas::actual();
    QStringList partes{Textos::tr("%n file(s) sent", nullptr, m_enviados)
                           + QStringLiteral(" (%1)").arg(Formato::tamanoLegible(m_bytesEnviados, idioma)),
                       Textos::tr("%n folder(s) created", nullptr, m_carpetas),
                       Textos::tr("%n deleted", nullptr, m_eliminados),
                       Textos::tr("%n already the same", nullptr, m_iguales)};
    if (m_opciones.ensayo)
        m_contexto.salida().linea(Textos::tr("Dry run, nothing was changed. It would be: %1.").arg(partes.join(QStringLiteral(", "))));
    else
        m_contexto.salida().linea(Textos::tr("Done in %1 s: %2.")
                                      .arg(QString::number(segundos, 'f', 1), partes.join(QStringLiteral(", "))));
    if (m_noSincronizados.isEmpty())
        co_return CodigoDeSalida::hecho;
    m_contexto.salida().aviso(Textos::tr("Not synced (%n):", nullptr, int(m_noSincronizados.size())));
    for (const auto &[relativa, porque] : std::as_const(m_noSincronizados))
        m_contexto.terminal().escribirError(textoVisible(QStringLiteral("  %1: %2").arg(relativa, porque)) + QLatin1Char('\n'));
    // Entries left out by omitido() set no first failure, so a run with just those ends with the
    // general code fallo.
    co_return m_primeraFalla ? m_primeraFalla->salida : CodigoDeSalida::fallo;
}

// False from the moment the network is cut. It is also tested after a failure, because an aborted
// request throws like a real error and would otherwise be reported against an entry that has
// nothing wrong with it.
bool Sincronia::seguir() const
{
    return !m_contexto.red().cortada();
}

QCoro::Task<> Sincronia::recorrer()
{
    // Breadth first: the folders of one level are listed while the files found so far move.
    QList<Par> porRecorrer{{QString(), m_opciones.local, m_opciones.remota, m_opciones.destinoExiste}};
    while (!porRecorrer.isEmpty() && seguir()) {
        // Taken from the front while subfolders are added at the back, which gives the order by
        // levels. m_hijos carries the subfolders out of recorrerPar() and is emptied for each
        // pair.
        const Par par = porRecorrer.takeFirst();
        m_hijos.clear();
        try {
            co_await recorrerPar(par);
        } catch (...) {
            if (!seguir())
                co_return;
            // A folder that couldn't be handled is reported, the top one as ".", and the walk goes
            // on with the others. Subfolders noted before the failure are still visited.
            fallido(QStringLiteral("listar"), par.relativa.isEmpty() ? QStringLiteral(".") : par.relativa,
                    Fallo::de(std::current_exception()));
        }
        porRecorrer.append(m_hijos);
    }
}

// Handles one pair of folders: reads both sides into maps, decides on each source entry, then
// deals with what the target alone holds. The pair is taken by value because the coroutine
// suspends, and a reference might not outlive the wait.
QCoro::Task<> Sincronia::recorrerPar(Par par)
{
    const bool subiendo = m_opciones.sentido == Sentido::subir;
    // Each side's entries by the key its disk finds them under.
    QHash<QString, Lado> origen, destino;
    QHash<QString, QString> rutaEnElNas; // key -> the NAS path of the entry
    QHash<QString, QString> nombreEnDestino; // key -> the name as the target writes it
    QStringList nombresDeOrigen;
    QSet<QString> enlaces;
    QStringList partes; // parts of earlier downloads in the target folder

    const auto leerLocal = [&](QHash<QString, Lado> &lado, bool esOrigen) {
        const QFileInfoList contenido = QDir(par.local).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QFileInfo &info : contenido) {
            const QString nombre = info.fileName();
            // Part files stay out of the maps; in them they would count as extra entries of the
            // target and could be deleted, losing what was already downloaded.
            if (!esOrigen && esParte(nombre)) {
                partes.append(nombre);
                continue;
            }
            // As the target, a local name goes through clave(), the same function that gives the
            // NAS names their keys, so the two meet even when they differ in a way this disk
            // ignores. As the source its name is the key.
            const QString llave = esOrigen ? nombre : clave(nombre, m_distingueMayusculas);
            if (esOrigen) {
                nombresDeOrigen.append(nombre);
                // isDir() follows links, so a link to a folder looks like a folder; it is noted
                // here to be left out below.
                if (info.isDir() && info.isSymLink())
                    enlaces.insert(nombre);
            } else {
                nombreEnDestino.insert(llave, nombre);
            }
            lado.insert(llave, info.isDir() ? Lado::carpetaDe() : Lado::archivo(info.size(), modificacion(info)));
        }
    };
    const auto leerNas = [&](const Contenido &contenido, QHash<QString, Lado> &lado, bool esOrigen) {
        for (const Entrada &entrada : contenido.entradas()) {
            // A listing that names something outside this folder is not followed.
            if (rutas::padre(rutas::limpia(entrada.ruta())) != rutas::limpia(par.remota)) {
                // Reported when it would have been copied. On the target side it is skipped
                // without a word, and being absent from the map it isn't deleted as extra either.
                if (esOrigen)
                    omitido(QStringLiteral("omitir"), unir(par.relativa, entrada.nombre()),
                            Textos::tr("the NAS lists %1 inside %2, where it is not").arg(entrada.ruta(), par.remota),
                            QStringLiteral("fuera_de_lugar"));
                continue;
            }
            const QString llave = esOrigen ? clave(entrada.nombre(), m_distingueMayusculas) : entrada.nombre();
            if (esOrigen)
                nombresDeOrigen.append(entrada.nombre());
            else
                nombreEnDestino.insert(llave, entrada.nombre());
            // The path the NAS gave is kept and used for later requests; one is built from the
            // name just for entries it doesn't have.
            rutaEnElNas.insert(llave, entrada.ruta());
            lado.insert(llave, entrada.carpeta() ? Lado::carpetaDe()
                                                 : Lado::archivo(entrada.tamano(), entrada.modificadoMs()));
        }
    };

    if (subiendo) {
        leerLocal(origen, true);
        if (par.destinoExiste) {
            const Contenido contenido = co_await m_docs->carpeta(par.remota);
            leerNas(contenido, destino, false);
        }
    } else {
        // If this listing throws, the pair is abandoned before the comparison, so an unread source
        // is not mistaken for an empty one and nothing in the target is deleted.
        const Contenido contenido = co_await m_docs->carpeta(par.remota);
        leerNas(contenido, origen, true);
        if (par.destinoExiste)
            leerLocal(destino, false);
    }
    if (!seguir())
        co_return;

    // Source names that would land in the same place on the target. They are left out below, since
    // one would otherwise overwrite another.
    const QSet<QString> enElMismoLugar = chocan(nombresDeOrigen, m_distingueMayusculas);
    // Keys of the source, also those left out: what the target holds under them is not extra.
    QSet<QString> vistas;
    QSet<QString> partesEnUso;
    QList<QPair<QString, QString>> sobrantesEnElNas;
    for (const QString &nombre : std::as_const(nombresDeOrigen)) {
        const QString llave = subiendo ? nombre : clave(nombre, m_distingueMayusculas);
        vistas.insert(llave);
        const QString relativa = unir(par.relativa, nombre);
        // One reason is given per entry, the first that applies: an unusable name, then a shared
        // place, then a link.
        std::optional<QString> noCabe = porQueNoCabe(nombre, m_opciones.sentido);
        if (!noCabe && enElMismoLugar.contains(nombre))
            noCabe = QStringLiteral("mismo_lugar");
        if (!noCabe && enlaces.contains(nombre))
            noCabe = QStringLiteral("enlace");
        if (noCabe) {
            omitido(QStringLiteral("omitir"), relativa, motivo(*noCabe, m_opciones.sentido), *noCabe);
            continue;
        }
        // Both sides are looked up by the same key. A key the target lacks gives a default Lado,
        // which is what decidir() receives for it.
        const Lado deOrigen = origen.value(llave);
        const Lado deDestino = destino.value(subiendo ? nombre : llave);
        // The spelling the target already uses, needed to remove the right entry: with the NAS's
        // "foto" and the disk's "Foto" under one key, this is the path to "Foto". A download is
        // written to `local`, which takes the source's spelling.
        const QString localDelPar = par.local + QLatin1Char('/') + (subiendo ? nombre : nombreEnDestino.value(llave, nombre));
        const QString remotaDelPar = rutaEnElNas.value(llave, dentroDelNas(par.remota, nombre));
        Accion accion = decidir(deOrigen, deDestino, m_opciones.sentido, m_opciones.borrar);
        // Replacing is done in two steps: the target's entry goes first, then the source's is
        // handled as new. When the place isn't cleared, the entry is skipped.
        if (accion == Accion::reemplazar) {
            const bool quitado = co_await quitarDestino(relativa, localDelPar, remotaDelPar);
            if (!quitado)
                continue;
            accion = deOrigen.carpeta ? Accion::crearCarpeta : Accion::enviar;
        }
        const QString local = subiendo ? localDelPar : par.local + QLatin1Char('/') + nombre;
        switch (accion) {
        case Accion::igual:
            ++m_iguales;
            break;
        case Accion::conflicto:
            omitido(QStringLiteral("conflicto"), relativa, motivo(QStringLiteral("conflicto"), m_opciones.sentido),
                    QStringLiteral("conflicto"));
            break;
        case Accion::recorrer:
            // The folder exists on both sides, so its visit will list both.
            m_hijos.append({relativa, local, remotaDelPar, true});
            break;
        case Accion::crearCarpeta: {
            // Marked as missing in the target until it has been created. In a dry run it stays so,
            // and the visit reports its whole content as new without listing a folder that isn't
            // there.
            Par hijo{relativa, local, remotaDelPar, false};
            if (!m_opciones.ensayo) {
                try {
                    if (subiendo) {
                        // The returned path replaces the one built from the name, and the folder's
                        // content is sent there.
                        hijo.remota = co_await carpetaEnElNas(m_docs, par.remota, nombre);
                    } else if (!QDir().mkpath(local)) {
                        throw ErrorExplicado(QStringLiteral("no_se_pudo_escribir"),
                                             Textos::tr("Couldn't create the folder %1 on this computer.")
                                                 .arg(QDir::toNativeSeparators(local)));
                    }
                } catch (...) {
                    if (!seguir())
                        co_return;
                    // Leaves the switch before the folder is added to m_hijos, so nothing inside
                    // it is tried.
                    fallido(QStringLiteral("crear_carpeta"), relativa, Fallo::de(std::current_exception()));
                    break;
                }
                hijo.destinoExiste = true;
            }
            ++m_carpetas;
            hecho(QStringLiteral("crear_carpeta"), relativa,
                  m_opciones.ensayo ? Textos::tr("would create folder %1") : Textos::tr("created folder %1"));
            m_hijos.append(hijo);
            break;
        }
        case Accion::enviar: {
            // The third value differs by direction: the NAS folder that receives an upload, or the
            // NAS file that a download reads.
            Envio envio{relativa, local, subiendo ? par.remota : remotaDelPar, nombre, deOrigen.tamano,
                        deOrigen.modificadoMs, QString()};
            // The old file is noted and not deleted yet, so the NAS keeps it until the new copy
            // has arrived.
            if (subiendo && deDestino.existe)
                envio.reemplaza = remotaDelPar;
            // Protects the part of this download from the clean-up at the end of the method, which
            // runs while the file may still be waiting in the queue.
            if (!subiendo)
                partesEnUso.insert(QFileInfo(parteDe(par.local, remotaDelPar, deOrigen.tamano, deOrigen.modificadoMs)).fileName());
            encolar(envio);
            break;
        }
        // None of these is left to do here: a replacement was turned into another action above,
        // and the other two concern entries that the source lacks, which the next loop handles.
        case Accion::reemplazar:
        case Accion::eliminar:
        case Accion::sobra:
            break;
        }
    }

    // What only the target holds.
    for (auto it = destino.cbegin(); it != destino.cend(); ++it) {
        if (vistas.contains(it.key()))
            continue;
        const QString nombre = nombreEnDestino.value(it.key());
        // Without permission to delete, the extra entry stays where it is and isn't reported.
        if (decidir(Lado::ninguno(), it.value(), m_opciones.sentido, m_opciones.borrar) != Accion::eliminar)
            continue;
        const QString relativa = unir(par.relativa, nombre);
        // NAS entries are gathered for a single request after the loop; local ones go to the trash
        // one by one.
        if (subiendo)
            sobrantesEnElNas.append({relativa, rutaEnElNas.value(it.key())});
        else
            eliminarAca(relativa, par.local + QLatin1Char('/') + nombre);
    }
    if (!sobrantesEnElNas.isEmpty())
        co_await eliminarEnElNas(sobrantesEnElNas);

    // Parts of downloads whose NAS file changed since, or went: they can never be continued.
    if (!m_opciones.ensayo)
        for (const QString &parte : std::as_const(partes))
            if (!partesEnUso.contains(parte))
                QFile::remove(par.local + QLatin1Char('/') + parte);
}

// Clears the place of an entry that is a file on one side and a folder on the other. A dry run
// counts as cleared, so the caller goes on to report what it would create or send.
QCoro::Task<bool> Sincronia::quitarDestino(QString relativa, QString local, QString remota)
{
    if (m_opciones.sentido == Sentido::subir) {
        const qsizetype antes = m_noSincronizados.size();
        const QList<QPair<QString, QString>> una{{relativa, remota}};
        co_await eliminarEnElNas(una);
        co_return m_opciones.ensayo || m_noSincronizados.size() == antes;
    }
    // eliminarAca() tells of a failure just by adding to this list. It runs without suspending, so
    // nothing else can add to the list meanwhile and a longer list means this removal failed.
    const qsizetype antes = m_noSincronizados.size();
    eliminarAca(relativa, local);
    co_return m_opciones.ensayo || m_noSincronizados.size() == antes;
}

// Deletes the whole list in one request, so an error is recorded against each of its entries. A
// dry run skips the request and goes straight to the counting and reporting.
QCoro::Task<> Sincronia::eliminarEnElNas(QList<QPair<QString, QString>> rutas)
{
    if (!m_opciones.ensayo) {
        QStringList delNas;
        for (const auto &par : std::as_const(rutas))
            delNas.append(par.second);
        try {
            // Through the documents API: the household's recycle rules apply.
            co_await m_docs->eliminar(delNas);
        } catch (...) {
            // After a cut nothing is recorded, because the error says nothing about these entries.
            if (!seguir())
                co_return;
            const Fallo fallo = Fallo::de(std::current_exception());
            for (const auto &par : std::as_const(rutas))
                fallido(QStringLiteral("eliminar"), par.first, fallo);
            co_return;
        }
    }
    for (const auto &par : std::as_const(rutas)) {
        ++m_eliminados;
        hecho(QStringLiteral("eliminar"), par.first,
              m_opciones.ensayo ? Textos::tr("would delete %1") : Textos::tr("deleted %1 (into the NAS recycle bin)"));
    }
}

void Sincronia::eliminarAca(const QString &relativa, const QString &ruta)
{
    // Counted as deleted, so the summary of a dry run shows what a real one would do.
    if (m_opciones.ensayo) {
        ++m_eliminados;
        hecho(QStringLiteral("eliminar"), relativa, Textos::tr("would delete %1"));
        return;
    }
    // Into the system's trash, where the person can get it back; never a plain removal.
    if (!QFile::moveToTrash(ruta)) {
        fallido(QStringLiteral("eliminar"), relativa,
                Fallo{CodigoDeSalida::fallo, QStringLiteral("sin_papelera"),
                      Textos::tr("Couldn't move %1 to the trash; it was left as it is.")
                          .arg(QDir::toNativeSeparators(ruta))});
        return;
    }
    ++m_eliminados;
    hecho(QStringLiteral("eliminar"), relativa, Textos::tr("moved %1 to the trash"));
}

// Hands a file to the slots, or in a dry run counts it as sent on the spot. The totals grow as the
// walk finds files, so the progress bar's goal moves during the run.
void Sincronia::encolar(Envio envio)
{
    if (m_opciones.ensayo) {
        ++m_enviados;
        m_bytesEnviados += envio.tamano;
        hecho(QStringLiteral("enviar"), envio.relativa,
              m_opciones.sentido == Sentido::subir ? Textos::tr("would upload %1") : Textos::tr("would download %1"),
              QJsonObject{{QStringLiteral("tamano"), double(envio.tamano)}});
        return;
    }
    ++m_archivos;
    m_bytes += envio.tamano;
    // Added before cambio() is emitted, so the slot that wakes finds it. More than one slot may
    // wake; those that find the queue empty wait again.
    m_pendientes.append(std::move(envio));
    Q_EMIT cambio();
    dibujar();
}

// One slot's loop: takes the oldest file waiting, transfers it and comes back for the next. No
// wait lies between testing the queue and taking from it, so two slots can't get the same file.
QCoro::Task<> Sincronia::trabajar(int ranura)
{
    // Each transfer slot has an upload queue of its own, over the account's one journal.
    std::unique_ptr<Subidas> subidas;
    if (m_opciones.sentido == Sentido::subir && !m_opciones.ensayo) {
        subidas = std::make_unique<Subidas>(m_docs, m_contexto.cuenta().id());
        // A file that an earlier run left half-way goes on from what the NAS holds.
        connect(subidas.get(), &Subidas::reanudando, this, [this, ranura](const QString &, qint64 desde) {
            // The bar is erased before a line is written and drawn again after it, or both would
            // share one line of the terminal.
            m_contexto.avance().borrar();
            // Whole MiB, rounded down: 5500000 bytes show as 5, and less than one MiB as 0.
            m_contexto.salida().linea(Textos::tr("%1: resuming at %2 MiB").arg(m_ranuras[ranura].relativa).arg(desde / (1024 * 1024)));
            m_ranuras[ranura].hechos = desde;
            dibujar();
        });
    }
    while (seguir()) {
        if (!m_pendientes.isEmpty()) {
            Envio envio = m_pendientes.takeFirst();
            if (subidas)
                co_await subir(ranura, subidas.get(), std::move(envio));
            else
                co_await bajar(ranura, std::move(envio));
            continue;
        }
        // Tested when the queue is empty, so files still waiting after the walk are transferred
        // before the slot ends.
        if (m_recorrido)
            break;
        // The call connects to the signal at once, with no wait since the tests above, so a file
        // added from here on is not missed.
        co_await proximaSenal(this, &Sincronia::cambio);
    }
    if (subidas) {
        // The queue object must outlive its own coroutine. A sleep of zero returns to the event
        // loop, which lets that coroutine run to its end.
        subidas->cerrar();
        // The queue's loop ends after its last notification; it goes before the queue does.
        while (subidas->trabajando())
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    }
}

// Gives the file to the slot's queue and follows it until it is done or has failed. Then it checks
// that the file stayed the same meanwhile and, when it replaces another, puts it in the old one's
// place. The counters of sent files change at the very end, after those steps.
QCoro::Task<> Sincronia::subir(int ranura, Subidas *subidas, Envio envio)
{
    m_ranuras[ranura].relativa = envio.relativa;
    subidas->agregar(envio.remota, {envio.local});
    Subida subida;
    for (;;) {
        const QList<Subida> todas = subidas->todas();
        // Searched from the end, so that the newest upload of this path is followed if the list
        // holds more than one.
        const auto esta = std::find_if(todas.crbegin(), todas.crend(),
                                       [&](const Subida &s) { return s.archivo() == envio.local; });
        if (esta == todas.crend())
            co_return;
        m_ranuras[ranura].subida = esta->id();
        // Keeps the larger number so the bar doesn't step back: subiendo() may already have
        // counted bytes of a chunk that recibido() doesn't include yet.
        m_ranuras[ranura].hechos = std::max(m_ranuras[ranura].hechos, esta->recibido());
        dibujar();
        if (esta->estado() == Subida::lista || esta->estado() == Subida::fallo) {
            // Copied, because `esta` points into a list that ends with this turn of the loop.
            subida = *esta;
            break;
        }
        co_await proximaSenal(subidas, &Subidas::cambiado);
    }
    subidas->limpiar();
    // The slot is emptied and its bytes move to the totals with no drawing in between, or they
    // would count twice. Failed files are added as well, so the bar can still reach its end.
    m_ranuras[ranura] = {};
    ++m_archivosHechos;
    m_bytesHechos += subida.total();
    if (!seguir())
        co_return;
    const Fallo cambiado{CodigoDeSalida::fallo, QStringLiteral("archivo_cambiado"),
                         Textos::tr("It changed while it was sent; it goes again on the next run.")};
    if (subida.estado() == Subida::fallo) {
        // The queue stops a file that changed between two chunks.
        if (subida.error() == QLatin1String("archivo_cambiado")) {
            fallido(QStringLiteral("enviar"), envio.relativa, cambiado);
            co_return;
        }
        const Fallo fallo = co_await porQueFallo(m_docs, &m_contexto.red(), subida);
        fallido(QStringLiteral("enviar"), envio.relativa, fallo);
        co_return;
    }
    QString ruta = subida.rutaOVacia();
    // A file that changed while its last chunk was sent arrived as neither its old nor its new
    // self: that copy goes to the recycle bin, and the next run sends the file again.
    const QFileInfo info(envio.local);
    // Compares the file as it is now with the size and time the upload holds. The time catches an
    // edit that leaves the length unchanged.
    if (info.size() != subida.total() || modificacion(info) != subida.modificado()) {
        try {
            const QStringList llegada{ruta};
            // An error here is swallowed, because the entry is reported as changed either way.
            co_await m_docs->eliminar(llegada);
        } catch (...) {
        }
        fallido(QStringLiteral("enviar"), envio.relativa, cambiado);
        co_return;
    }
    // The NAS stores a new copy beside the old one under a free name: the old one goes to the
    // recycle bin and the new one takes its name.
    if (!envio.reemplaza.isEmpty() && ruta != envio.reemplaza) {
        // The deletion comes first so that the name is free when the rename asks for it: with the
        // old file at /d/a.txt and the new one under another name in /d, the new one ends up as
        // a.txt. If the deletion fails, the rename isn't tried.
        try {
            const QStringList vieja{envio.reemplaza};
            co_await m_docs->eliminar(vieja);
            const Hecho renombrado = co_await m_docs->renombrar(ruta, envio.nombre);
            // Takes the path the NAS reports after the rename, or the old file's path when it
            // reports none.
            ruta = renombrado.rutas().value(0, envio.reemplaza);
        } catch (...) {
            if (!seguir())
                co_return;
            fallido(QStringLiteral("enviar"), envio.relativa, Fallo::de(std::current_exception()));
            co_return;
        }
    }
    ++m_enviados;
    m_bytesEnviados += subida.total();
    hecho(QStringLiteral("enviar"), envio.relativa, Textos::tr("uploaded %1"),
          QJsonObject{{QStringLiteral("tamano"), double(subida.total())}, {QStringLiteral("ruta_nas"), ruta}});
}

// Downloads through a part file beside the target, then checks the size and sets the time. A part
// left by an earlier run is picked up because parteDe() gives the same name again.
QCoro::Task<> Sincronia::bajar(int ranura, Envio envio)
{
    const QString carpeta = QFileInfo(envio.local).absolutePath();
    const QString parte = parteDe(carpeta, envio.remota, envio.tamano, envio.modificadoMs);
    // The reference stays valid across the wait below, since m_ranuras isn't resized after
    // construction.
    Ranura &enCurso = m_ranuras[ranura];
    enCurso.relativa = envio.relativa;
    enCurso.ruta = envio.remota;
    // QFileInfo gives size 0 for a file that doesn't exist, so a fresh download starts at zero and
    // prints no line about resuming.
    enCurso.base = QFileInfo(parte).size();
    enCurso.hechos = enCurso.base;
    if (enCurso.base > 0) {
        m_contexto.avance().borrar();
        m_contexto.salida().linea(Textos::tr("%1: resuming at %2 MiB").arg(envio.relativa).arg(enCurso.base / (1024 * 1024)));
    }
    // The exception is kept so that the slot is emptied and the file counted in both outcomes
    // before anything is reported. Comparing the exact type leaves classes derived from
    // runtime_error with their own code and message.
    std::exception_ptr falla;
    try {
        // No progress function is given; the bar moves through the bajando() signal, which finds
        // this slot by `ruta`.
        const ClienteNasDocs::Avance sinAvance;
        co_await m_docs->bajarA(envio.remota, envio.local, sinAvance, parte);
    } catch (const std::runtime_error &error) {
        // The documents client says a file could not be written with a plain runtime_error.
        if (typeid(error) == typeid(std::runtime_error))
            falla = std::make_exception_ptr(ErrorExplicado(
                QStringLiteral("no_se_pudo_escribir"),
                Textos::tr("Couldn't write %1 on this computer.").arg(QDir::toNativeSeparators(envio.local))));
        else
            falla = std::current_exception();
    } catch (...) {
        falla = std::current_exception();
    }
    m_ranuras[ranura] = {};
    ++m_archivosHechos;
    m_bytesHechos += envio.tamano;
    if (!seguir())
        co_return;
    if (falla) {
        fallido(QStringLiteral("enviar"), envio.relativa, Fallo::de(falla));
        co_return;
    }
    // The NAS file changed between its listing and its download: the copy keeps its own time,
    // so the next run sees it differ and downloads it again.
    const QFileInfo info(envio.local);
    if (info.size() != envio.tamano) {
        fallido(QStringLiteral("enviar"), envio.relativa,
                Fallo{CodigoDeSalida::fallo, QStringLiteral("archivo_cambiado"),
                      Textos::tr("It changed while it was sent; it goes again on the next run.")});
        co_return;
    }
    // The copy takes the NAS's time, so that the next run finds the two the same.
    if (envio.modificadoMs) {
        QFile copia(envio.local);
        // setFileTime() needs an open file. ReadWrite keeps the content, where WriteOnly alone
        // would empty it.
        if (!copia.open(QIODevice::ReadWrite)
            || !copia.setFileTime(QDateTime::fromMSecsSinceEpoch(*envio.modificadoMs, Qt::UTC),
                                  QFileDevice::FileModificationTime)) {
            fallido(QStringLiteral("enviar"), envio.relativa,
                    Fallo{CodigoDeSalida::fallo, QStringLiteral("no_se_pudo_escribir"),
                          Textos::tr("Couldn't write %1 on this computer.").arg(QDir::toNativeSeparators(envio.local))});
            co_return;
        }
    }
    ++m_enviados;
    m_bytesEnviados += envio.tamano;
    hecho(QStringLiteral("enviar"), envio.relativa, Textos::tr("downloaded %1"),
          QJsonObject{{QStringLiteral("tamano"), double(envio.tamano)}});
}

// Reports one finished action, or a planned one in a dry run. `linea` is a translated sentence
// whose %1 takes the path; `extra` holds the fields of that action and is completed here with
// those common to such rows.
void Sincronia::hecho(const QString &accion, const QString &relativa, const QString &linea, QJsonObject extra)
{
    extra.insert(QStringLiteral("accion"), accion);
    extra.insert(QStringLiteral("ruta"), relativa);
    extra.insert(QStringLiteral("estado"), m_opciones.ensayo ? QStringLiteral("ensayo") : QStringLiteral("hecho"));
    m_contexto.salida().renglon(extra);
    // With JSON no line would be written, so the bar isn't erased and redrawn for nothing.
    if (!m_contexto.salida().json()) {
        m_contexto.avance().borrar();
        m_contexto.salida().linea(linea.arg(relativa));
        dibujar();
    }
}

// Records an entry left alone because of a rule and not because of an error. It joins the closing
// list but sets no first failure, unlike fallido().
void Sincronia::omitido(const QString &accion, const QString &relativa, const QString &porque, const QString &codigo)
{
    m_noSincronizados.append({relativa, porque});
    m_contexto.salida().renglon(QJsonObject{{QStringLiteral("accion"), accion},
                                            {QStringLiteral("ruta"), relativa},
                                            {QStringLiteral("estado"), QStringLiteral("omitido")},
                                            {QStringLiteral("error"), codigo},
                                            {QStringLiteral("mensaje"), porque}});
    // Done in both modes, because the notice goes to the error stream with JSON too.
    m_contexto.avance().borrar();
    m_contexto.salida().aviso(Textos::tr("Left out %1: %2.").arg(relativa, porque));
    dibujar();
}

void Sincronia::fallido(const QString &accion, const QString &relativa, const Fallo &fallo)
{
    m_noSincronizados.append({relativa, fallo.mensaje});
    // The first failure gives the run its exit code; later ones are listed but don't change it.
    if (!m_primeraFalla)
        m_primeraFalla = fallo;
    m_contexto.salida().renglon(QJsonObject{{QStringLiteral("accion"), accion},
                                            {QStringLiteral("ruta"), relativa},
                                            {QStringLiteral("estado"), QStringLiteral("fallo")},
                                            {QStringLiteral("error"), fallo.codigo},
                                            {QStringLiteral("mensaje"), fallo.mensaje}});
    m_contexto.avance().borrar();
    m_contexto.salida().aviso(Textos::tr("%1 didn't sync: %2").arg(relativa, fallo.mensaje));
    dibujar();
}

// Draws from the current state alone, so it can be called after a change of any kind.
void Sincronia::dibujar()
{
    AvanceEnTerminal &avance = m_contexto.avance();
    if (m_opciones.ensayo || !avance.dibuja())
        return;
    // Bytes of finished files plus those of the slots at work: 300 done and two slots at 40 and 60
    // give 400. Idle slots add zero.
    qint64 hechos = m_bytesHechos;
    for (const Ranura &ranura : m_ranuras)
        hechos += ranura.hechos;
    avance.nombrar(Textos::tr("%1/%n file(s)", nullptr, m_archivos).arg(m_archivosHechos), m_bytes);
    avance.avanzar(hechos);
}
