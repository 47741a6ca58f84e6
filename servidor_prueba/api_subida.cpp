/*
 * Receives a file in consecutive pieces and puts it in its folder when the last byte has arrived.
 * Both requests go through leer, which checks the query and works out where the partial file
 * lives; the size of that file is the record of progress. A client asks with GET how many bytes
 * are held, sends PUTs from that offset, and gets the final path once terminar has renamed the
 * file. Finished uploads are remembered in the shared state so that a repeated request is
 * recognised.
 */
#include "servidor_prueba/api_subida.h"

#include "servidor_prueba/alcance.h"
#include "servidor_prueba/claves.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace prueba {

namespace {
constexpr qint64 totalMaximo = qint64(1) << 50;
constexpr qsizetype subidasRecordadas = 1000;

QString s(const char *texto) { return QString::fromLatin1(texto); }

// "foto.jpg" taken: "foto (2).jpg", "foto (3).jpg", …
QString nombreLibre(const QString &carpeta, const QString &nombre)
{
    if (!QFileInfo::exists(carpeta + QLatin1Char('/') + nombre))
        return nombre;
    // A dot in first place does not start an extension: ".perfil" keeps its whole name as base,
    // while "a.tar.gz" splits into "a.tar" and ".gz".
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    const QString base = punto > 0 ? nombre.left(punto) : nombre;
    const QString extension = punto > 0 ? nombre.mid(punto) : QString();
    for (int i = 2;; ++i) {
        const QString otro = QStringLiteral("%1 (%2)%3").arg(base).arg(i).arg(extension);
        if (!QFileInfo::exists(carpeta + QLatin1Char('/') + otro))
            return otro;
    }
}
} // namespace

void ApiSubida::registrar(QList<RutaApi> &rutas)
{
    rutas.append({"GET", patronExacto("/api/docs/subida"), Permiso::sesion, [this](Pedido &p) { recibido(p); }});
    rutas.append({"PUT", patronExacto("/api/docs/subida"), Permiso::sesion, [this](Pedido &p) { tramo(p); }});
}

ApiSubida::Datos ApiSubida::leer(Pedido &p) const
{
    // The id becomes part of a file name on disk, so slashes and dots are kept out.
    static const QRegularExpression idValido(s("^[A-Za-z0-9_-]{1,64}$"));
    Datos d;
    d.carpeta = p.consulta("carpeta");
    d.nombre = p.consulta("nombre");
    d.subida = p.consulta("subida");
    d.total = p.enteroDeConsulta("total", 0, totalMaximo);
    if (!idValido.match(d.subida).hasMatch())
        fallar(400, "falta_dato", {{s("campo"), s("subida")}});
    if (!RutaNas::nombreValido(d.nombre))
        fallar(400, "ruta_invalida");
    const Alcance::Ubicada carpeta = Alcance(n, *p.persona).ubicarCarpeta(d.carpeta);
    Alcance::exigirEscritura(carpeta);
    d.carpeta = carpeta.ruta.texto();
    // The person's id comes first, so two people may use the same upload id without meeting.
    d.clave = QString::number(p.persona->id) + QLatin1Char('/') + d.subida;
    // The same id with another folder, name or size is another upload.
    const QString para = claves::resumen(d.carpeta + QLatin1Char('\n') + d.nombre + QLatin1Char('\n')
                                         + QString::number(d.total)).left(16);
    d.parcial = n.volumen.subidas() + QStringLiteral("/%1-%2-%3.parte").arg(p.persona->id).arg(d.subida, para);
    return d;
}

void ApiSubida::recibido(Pedido &p)
{
    const Datos d = leer(p);
    const auto hecha = n.estado.subidasHechas.constFind(d.clave);
    // The partial file is gone once an upload ends and would read as 0 bytes held, so the finished
    // record is consulted first.
    if (hecha != n.estado.subidasHechas.constEnd() && hecha->total == d.total) {
        p.json(QJsonObject{{s("recibido"), double(d.total)}, {s("listo"), true}, {s("ruta"), hecha->ruta}});
        return;
    }
    // A file that does not exist has size 0, so a new upload starts at 0. Just the missing bytes
    // need room: with 60 of 100 held, 40.
    const qint64 tiene = QFileInfo(d.parcial).size();
    if (d.total - tiene > n.espacioLibre())
        fallar(507, "sin_espacio");
    p.json(QJsonObject{{s("recibido"), double(tiene)}, {s("listo"), false}});
}

void ApiSubida::tramo(Pedido &p)
{
    const Datos d = leer(p);
    const qint64 desde = p.enteroDeConsulta("desde", 0, totalMaximo);
    const qint64 largo = qint64(p.req.body.size());
    const auto hecha = n.estado.subidasHechas.constFind(d.clave);
    if (hecha != n.estado.subidasHechas.constEnd() && hecha->total == d.total) {
        // After the end, an empty chunk at offset total repeats the success; a resent last chunk
        // gets 409 with the full count instead.
        if (desde != d.total || largo != 0)
            fallar(409, "desfasado", {{s("recibido"), double(d.total)}});
        p.json(QJsonObject{{s("recibido"), double(d.total)}, {s("listo"), true}, {s("ruta"), hecha->ruta}});
        return;
    }
    const qint64 tiene = QFileInfo(d.parcial).size();
    if (desde != tiene)
        fallar(409, "desfasado", {{s("recibido"), double(tiene)}});
    if (desde + largo > d.total)
        fallar(400, "tramo_invalido");
    if (largo > n.espacioLibre())
        fallar(507, "sin_espacio");
    // Append creates the file on the first chunk, even an empty one, which is how a file of 0
    // bytes gets finished.
    QFile parcial(d.parcial);
    if (!parcial.open(QIODevice::WriteOnly | QIODevice::Append))
        fallar(500, "error_interno");
    if (parcial.write(p.req.body.data(), largo) != largo || !parcial.flush()) {
        parcial.resize(tiene); // a chunk is kept whole or not at all
        fallar(507, "sin_espacio");
    }
    parcial.close();
    if (desde + largo == d.total) {
        terminar(p, d);
        return;
    }
    p.json(QJsonObject{{s("recibido"), double(desde + largo)}, {s("listo"), false}});
}

void ApiSubida::terminar(Pedido &p, const Datos &d)
{
    const QString carpeta = n.volumen.enDisco(*RutaNas::desde(d.carpeta));
    const QString nombre = nombreLibre(carpeta, d.nombre);
    // QFile::rename refuses to overwrite an existing file. If it fails, nothing is recorded as
    // finished, so an empty chunk at offset total reaches this step again.
    if (!QFile::rename(d.parcial, carpeta + QLatin1Char('/') + nombre))
        fallar(500, "error_interno");
    const QString ruta = RutaNas::desde(d.carpeta)->hija(nombre).texto();
    n.estado.subidasHechas.insert(d.clave, {ruta, d.total});
    while (n.estado.subidasHechas.size() > subidasRecordadas)
        n.estado.subidasHechas.erase(n.estado.subidasHechas.begin());
    n.guardar();
    p.json(QJsonObject{{s("recibido"), double(d.total)}, {s("listo"), true}, {s("ruta"), ruta}});
}

} // namespace prueba
