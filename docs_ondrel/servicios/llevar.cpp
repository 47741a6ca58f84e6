#include "llevar.h"

#include "docs_ondrel/api/cliente_docs.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Most file systems take names of up to 255 bytes.
constexpr qsizetype largoMaximoDeNombre = 255;

ClienteDocs &vivo(const QPointer<ClienteDocs> &cliente)
{
    if (!cliente)
        throw std::logic_error("Llevar sin su ClienteDocs");
    return *cliente;
}

// A single path component that keeps the name recognisable: separators and control characters
// become "_", and a name that is only dots cannot climb out of the folder.
QString nombreSeguro(const QString &nombre)
{
    QString seguro = nombre;
    for (QChar &c : seguro) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    }
    if (seguro.isEmpty() || seguro == "."_L1 || seguro == ".."_L1)
        seguro = u"_"_s;
    return seguro;
}

// Copies live in the temporary folder; `traer` gives the path of a fresh one.
QCoro::Task<ArchivoCompartido> traer(QPointer<ClienteDocs> cliente, PlataformaDocs plataforma,
                                     Entrada entrada)
{
    const QString ruta = plataforma.temporal->ruta() + u'/' + Llevar::nombreTemporal(entrada);
    co_await vivo(cliente).bajarA(entrada.ruta(), ruta);
    co_return ArchivoCompartido{ruta, QFileInfo(ruta).fileName(), entrada.tipo()};
}

} // namespace

Llevar::Llevar(ClienteDocs *cliente, PlataformaDocs plataforma)
    : m_cliente(cliente)
    , m_plataforma(std::move(plataforma))
{
}

QString Llevar::nombreTemporal(const Entrada &entrada)
{
    const QByteArray resumen = QCryptographicHash::hash(entrada.ruta().toUtf8(), QCryptographicHash::Sha256);
    const quint64 hash = qFromBigEndian<quint64>(resumen.constData()) >> 1; // non-negative as signed too
    const QString prefijo = "docs-"_L1 + QString::number(hash) + u'-';
    QString nombre = prefijo + nombreSeguro(entrada.nombre());
    // Too long a name is cut in its middle, keeping the start and the extension.
    while (nombre.toUtf8().size() > largoMaximoDeNombre) {
        const qsizetype punto = nombre.lastIndexOf(u'.');
        const qsizetype corte = (punto > prefijo.size() && nombre.size() - punto <= 16) ? punto - 1 : nombre.size() - 1;
        nombre.remove(corte, 1);
    }
    return nombre;
}

QCoro::Task<bool> Llevar::guardar(Entrada entrada, ClienteNasDocs::Avance avance)
{
    const QPointer<ClienteDocs> cliente = m_cliente;
    const PlataformaDocs plataforma = m_plataforma;
    const QString destino = co_await plataforma.dialogoGuardar->elegirDestino(entrada.nombre(), entrada.tipo());
    if (destino.isEmpty())
        co_return false;
    co_await vivo(cliente).bajarA(entrada.ruta(), destino, avance);
    co_return true;
}

QCoro::Task<void> Llevar::compartir(QList<Entrada> entradas, QRectF origen)
{
    const QPointer<ClienteDocs> cliente = m_cliente;
    const PlataformaDocs plataforma = m_plataforma;
    QList<ArchivoCompartido> copias;
    for (const Entrada &entrada : entradas) {
        if (!entrada.carpeta())
            copias.append(co_await traer(cliente, plataforma, entrada));
    }
    if (copias.isEmpty())
        co_return;
    co_await plataforma.compartidor->compartir(copias, origen);
}

QCoro::Task<bool> Llevar::abrirConOtraApp(Entrada entrada)
{
    const QPointer<ClienteDocs> cliente = m_cliente;
    const PlataformaDocs plataforma = m_plataforma;
    const ArchivoCompartido copia = co_await traer(cliente, plataforma, entrada);
    co_return plataforma.lanzador->abrir(QUrl::fromLocalFile(copia.ruta));
}
