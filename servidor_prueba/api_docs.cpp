/*
 * Answers the read requests on documents, starting from what the signed-in person may reach.
 * Alcance turns the "ruta" of the request into a path inside one of that person's places,
 * n.volumen turns that into a disk path, and only then is the disk read. Listings are gathered,
 * sorted and written in one go; a file is streamed in blocks after its handler has returned; a
 * thumbnail is left to p.despues. Nothing here changes the household state.
 */
#include "servidor_prueba/api_docs.h"

#include "servidor_prueba/alcance.h"
#include "servidor_prueba/listado_json.h"
#include "servidor_prueba/miniaturas.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"
#include "servidor_prueba/texto_de_archivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMimeDatabase>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <chrono>
#include <filesystem>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace prueba {

namespace {
QString s(const char *texto) { return QString::fromLatin1(texto); }

} // namespace

void ApiDocs::registrar(QList<RutaApi> &rutas)
{
    // The routes added here are all GET. The stored function keeps this, so the object must live
    // as long as the routes.
    auto agregar = [&](const char *camino, Permiso permiso, void (ApiDocs::*f)(Pedido &)) {
        rutas.append({"GET", patronExacto(camino), permiso, [this, f](Pedido &p) { (this->*f)(p); }});
    };
    agregar("/api/docs/lugares", Permiso::sesion, &ApiDocs::lugares);
    agregar("/api/docs/carpeta", Permiso::sesion, &ApiDocs::carpeta);
    agregar("/api/docs/vista", Permiso::sesion, &ApiDocs::vista);
    agregar("/api/docs/archivo", Permiso::sesionOConsulta, &ApiDocs::archivo);
    agregar("/api/docs/miniatura", Permiso::sesionOConsulta, &ApiDocs::miniatura);
}

void ApiDocs::lugares(Pedido &p)
{
    QJsonArray lista;
    const Alcance alcance(n, *p.persona);
    for (const Alcance::Lugar &l : alcance.lugares()) {
        QJsonObject lugar{
            {s("ruta"), l.ruta.texto()},
            {s("nombre"), l.nombre},
            {s("tipo"), l.espacio ? s("espacio") : s("casa")},
            {s("escribible"), l.escribible},
        };
        // Only household places carry "se_ve"; a personal space goes without the key.
        if (!l.espacio)
            lugar.insert(s("se_ve"), QJsonObject{{s("para_todos"), l.paraTodos}});
        lista.append(lugar);
    }
    p.json(lista);
}

void ApiDocs::carpeta(Pedido &p)
{
    const Alcance::Ubicada u = Alcance(n, *p.persona).ubicarCarpeta(p.consulta("ruta"));
    const QString enDisco = n.volumen.enDisco(u.ruta);
    // The folder is read with one look at each entry (a folder of 100 000 entries in well under
    // a second); a link is followed only when it stays inside its place.
    struct Hallada
    {
        QString nombre;
        // Kept beside the QString because the listing is written from these bytes; for an ASCII
        // name outside Windows they are the directory's own bytes, with no conversion.
        QByteArray utf8;
        // The name in lower case when it is all ASCII, where that order is Qt's caseless one;
        // empty for other names, which Qt compares.
        QByteArray minusculas;
        bool carpeta;
        qint64 tamano;
        // Milliseconds since the Unix epoch in both platform branches.
        qint64 modificado;
    };
    std::vector<Hallada> halladas;
    halladas.reserve(1024);
#ifdef Q_OS_WIN
    namespace fs = std::filesystem;
    std::error_code fallo;
    fs::directory_iterator recorrido(enDisco.toStdWString(), fallo);
    if (fallo)
        fallar(404, "no_existe");
    for (const fs::directory_entry &e : recorrido) {
        const QString nombre = QString::fromStdWString(e.path().filename().wstring());
        // symlink_status describes the entry itself and not its target, which is what lets the
        // next test see a link at all.
        fs::file_status datos = e.symlink_status(fallo);
        if (fallo)
            continue;
        if (fs::is_symlink(datos)) {
            if (n.volumen.enlaceAfuera(enDisco + QLatin1Char('/') + nombre, u.lugar.ruta))
                continue;
            // From here the data are the target's, so the file-or-folder test below applies to
            // what the link points at. A broken link is dropped there.
            datos = e.status(fallo);
            if (fallo)
                continue;
        }
        if (!fs::is_regular_file(datos) && !fs::is_directory(datos))
            continue;
        if (!RutaNas::piezaValida(nombre))
            continue;
        const bool carpeta = fs::is_directory(datos);
        // file_clock may count from another epoch, so the time is converted to the system clock
        // before it becomes milliseconds.
        const auto cambio = std::chrono::file_clock::to_sys(e.last_write_time(fallo));
        // The lower-case key stays empty in this branch, so the sort compares these names through
        // Qt.
        halladas.push_back({nombre, nombre.toUtf8(), {}, carpeta, carpeta ? 0 : qint64(e.file_size(fallo)),
                            std::chrono::duration_cast<std::chrono::milliseconds>(cambio.time_since_epoch()).count()});
    }
#else
    // The unique_ptr closes the directory on every way out, and it does not call closedir when
    // opendir returned null.
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(enDisco).constData()), ::closedir);
    if (!dir)
        fallar(404, "no_existe");
    while (const dirent *e = ::readdir(dir.get())) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat datos{};
        // Looking the name up relative to the open directory avoids walking the full path for each
        // entry. An entry deleted since readdir fails here and is skipped.
        if (::fstatat(::dirfd(dir.get()), e->d_name, &datos, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const qsizetype largo = qsizetype(std::strlen(e->d_name));
        // A byte with its high bit set is not ASCII. For pure ASCII, Latin-1 and the file name
        // encoding agree, so the cheaper conversion can be used.
        const bool ascii = std::all_of(e->d_name, e->d_name + largo, [](char c) { return (c & 0x80) == 0; });
        const QString nombre = ascii ? QString::fromLatin1(e->d_name, largo) : QFile::decodeName(e->d_name);
        if (S_ISLNK(datos.st_mode)) {
            // The order matters: the link is first checked against its place, and only then does
            // the second fstatat, without the no-follow flag, overwrite datos with the target's
            // type, size and date. A broken link fails that call and is skipped.
            if (n.volumen.enlaceAfuera(enDisco + QLatin1Char('/') + nombre, u.lugar.ruta)
                || ::fstatat(::dirfd(dir.get()), e->d_name, &datos, 0) != 0)
                continue;
        }
        if (!S_ISREG(datos.st_mode) && !S_ISDIR(datos.st_mode))
            continue;
        // Names the API cannot carry (a backslash, control characters) are not listed.
        if (!RutaNas::piezaValida(nombre))
            continue;
        // Seconds and nanoseconds are joined into milliseconds: 5 s and 250000000 ns give 5250.
        Hallada h{nombre, ascii ? QByteArray(e->d_name, largo) : nombre.toUtf8(), {}, S_ISDIR(datos.st_mode),
                  qint64(datos.st_size), qint64(datos.st_mtim.tv_sec) * 1000 + datos.st_mtim.tv_nsec / 1000000};
        if (ascii)
            h.minusculas = h.utf8.toLower();
        halladas.push_back(std::move(h));
    }
#endif
    // Folders first, then by name without regard to case.
    std::sort(halladas.begin(), halladas.end(), [](const Hallada &a, const Hallada &b) {
        if (a.carpeta != b.carpeta)
            return a.carpeta;
        // Two ASCII names compare by their prepared keys, so "Zeta" goes after "alfa" because
        // "alfa" < "zeta". If either name has no key, Qt compares both originals.
        if (!a.minusculas.isEmpty() && !b.minusculas.isEmpty())
            return a.minusculas < b.minusculas;
        return a.nombre.compare(b.nombre, Qt::CaseInsensitive) < 0;
    });
    ListadoJson listado(u.ruta.texto(), u.lugar.escribible, qsizetype(halladas.size()));
    for (const Hallada &h : halladas)
        listado.agregar(h.nombre, h.utf8, h.carpeta, h.tamano, h.modificado);
    // The body is handed over as it is: no copy of many megabytes.
    p.res.status = 200;
    p.res.body = listado.terminar();
    p.res.set_header("Content-Type", "application/json; charset=utf-8");
}

// Common first step of vista, archivo and miniatura. The path is resolved within the person's
// reach before the disk is asked about it, so the callers receive a path that has already passed
// that check and is not a folder.
QString ApiDocs::archivoPedido(Pedido &p)
{
    const Alcance::Ubicada u = Alcance(n, *p.persona).ubicarExistente(p.consulta("ruta"));
    const QString enDisco = n.volumen.enDisco(u.ruta);
    if (QFileInfo(enDisco).isDir())
        fallar(400, "es_carpeta");
    return enDisco;
}

void ApiDocs::vista(Pedido &p)
{
    const QString enDisco = archivoPedido(p);
    // Set by the reader when it returns less than the whole text; it goes out as "truncado".
    bool cortado = false;
    const QString texto = TextoDeArchivo::leer(enDisco, &cortado);
    p.json(QJsonObject{{s("texto"), texto}, {s("truncado"), cortado}});
}

void ApiDocs::archivo(Pedido &p)
{
    const QString enDisco = archivoPedido(p);
    // The file must stay open after this method returns, because the content provider below reads
    // it later. The provider's copies share it and the last one closes it. A shared_ptr runs its
    // deleter on null too, hence the test inside.
    std::shared_ptr<std::FILE> f(std::fopen(QFile::encodeName(enDisco).constData(), "rb"),
                                 [](std::FILE *x) { if (x) std::fclose(x); });
    if (!f)
        fallar(404, "no_existe");
    const qint64 tamano = QFileInfo(enDisco).size();
    qint64 inicio = 0, largo = tamano;
    // One range is served; several (rare, and optional for a server) get the whole file.
    if (p.rangos.size() == 1) {
        // A missing end arrives as a negative number. With 1000 bytes, "200-" gives start 200 and
        // length 800, and "900-1999" is trimmed to the last byte, 999, for a length of 100.
        const auto [desde, hasta] = p.rangos.front();
        if (desde >= 0 && desde < tamano && (hasta < 0 || hasta >= desde)) {
            inicio = desde;
            largo = (hasta < 0 ? tamano - 1 : qMin<qint64>(hasta, tamano - 1)) - desde + 1;
        } else if (desde < 0 && hasta > 0 && tamano > 0) {
            // A suffix range asks for the last bytes: "-300" of 1000 gives start 700 and length
            // 300. One longer than the file gives the whole file.
            largo = qMin<qint64>(hasta, tamano);
            inicio = tamano - largo;
        } else {
            // Reached by a start at or past the end, a reversed range, or any range on an empty
            // file. The header tells the client the real size.
            p.res.set_header("Content-Range", "bytes */" + std::to_string(tamano));
            fallar(416, "rango_invalido");
        }
        p.res.status = 206;
        // The end of Content-Range is inclusive, hence the -1: start 200 and length 800 give
        // "bytes 200-999/1000".
        p.res.set_header("Content-Range", QStringLiteral("bytes %1-%2/%3").arg(inicio).arg(inicio + largo - 1).arg(tamano).toStdString());
    } else {
        p.res.status = 200;
    }
    static const QMimeDatabase mimes;
    // The type comes from the extension alone; the contents are not examined.
    const QByteArray tipo = mimes.mimeTypeForFile(enDisco, QMimeDatabase::MatchExtension).name().toUtf8();
    // Percent-encoded UTF-8 is what filename* takes, so accents and quotes in a name cannot break
    // the header.
    const QByteArray nombre = QUrl::toPercentEncoding(QFileInfo(enDisco).fileName());
    p.res.set_header("Accept-Ranges", "bytes");
    p.res.set_header("Content-Disposition", ("inline; filename*=UTF-8''" + nombre).toStdString());
    p.res.set_header("X-Content-Type-Options", "nosniff");
    p.res.set_header("Content-Security-Policy", "sandbox"); // stored pages never run on this origin
    p.res.set_header("Cache-Control", "private, no-store");
    if (n.fallas.archivoComprimido())
        p.res.set_header("Content-Encoding", "gzip");
    // A cut answer stops after `tope` bytes of its body, with the connection closed.
    const qint64 tope = n.fallas.corteDeArchivo().value_or(largo);
    p.res.set_content_provider(size_t(largo), tipo.toStdString(),
                               [f, inicio, tope](size_t desde, size_t cuanto, httplib::DataSink &sink) {
                                   char bloque[256 * 1024];
                                   // desde counts from the start of the body, not of the file, so
                                   // inicio is added only for the seek. With tope 1000, desde 900
                                   // and cuanto 500, 100 bytes are allowed; at desde 1000 none
                                   // are, and returning false aborts the answer.
                                   const qint64 permitido = qMin<qint64>(qint64(cuanto), tope - qint64(desde));
                                   if (permitido <= 0)
                                       return false;
                                   if (std::fseek(f.get(), long(inicio + qint64(desde)), SEEK_SET) != 0)
                                       return false;
                                   // At most one block goes out per call, and the server asks
                                   // again from the new offset. Reading nothing, as when the file
                                   // shrank meanwhile, also aborts.
                                   const size_t leidos = std::fread(bloque, 1, qMin(size_t(permitido), sizeof bloque), f.get());
                                   return leidos > 0 && sink.write(bloque, leidos);
                               });
}

void ApiDocs::miniatura(Pedido &p)
{
    const QString enDisco = archivoPedido(p);
    // The path and the side are settled before the deferred work, so their errors are reported the
    // usual way.
    const int lado = int(p.enteroDeConsulta("lado", 1, 4096));
    // Rendering happens outside the server's lock; only the answer is touched there.
    httplib::Response *res = &p.res;
    // The path and side are captured by value because the locals are gone when this runs. The
    // response is held by pointer and must still exist then.
    p.despues = [res, enDisco, lado] {
        QByteArray tipo;
        const QByteArray imagen = Miniaturas::hacer(enDisco, lado, &tipo);
        // An empty image means no thumbnail could be made. The error is written straight into the
        // response here, without fallar.
        if (imagen.isEmpty()) {
            res->status = 415;
            res->set_content(R"({"error":"sin_miniatura"})", "application/json; charset=utf-8");
            return;
        }
        res->status = 200;
        res->set_header("Cache-Control", "private, max-age=300");
        res->set_content(imagen.constData(), size_t(imagen.size()), tipo.toStdString());
    };
}

} // namespace prueba
