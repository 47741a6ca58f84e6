#include "subidas.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/corte.h"
#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/servicios/registro_servicios.h"
#include "red/error_nas.h"

#include <QDateTime>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A failure on this computer's side, with the code the queue keeps for it.
class FallaLocal : public std::runtime_error
{
public:
    FallaLocal(QString codigo, const QString &detalle)
        : std::runtime_error(detalle.toStdString())
        , m_codigo(std::move(codigo))
    {
    }
    const QString &codigo() const { return m_codigo; }

private:
    QString m_codigo;
};

QString textoDeFalla(const std::exception_ptr &falla)
{
    try {
        std::rethrow_exception(falla);
    } catch (const ErrorDocs &e) {
        return e.texto();
    } catch (const ErrorNas &e) {
        return e.texto();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"falla desconocida"_s;
    }
}

// The code kept in Subida::error.
QString codigoDeFalla(const std::exception_ptr &falla)
{
    try {
        std::rethrow_exception(falla);
    } catch (const ErrorDocs &e) {
        return e.error();
    } catch (const ErrorNas &e) {
        return e.codigo();
    } catch (const FallaLocal &e) {
        return e.codigo();
    } catch (const ErrorDeLectura &) {
        return u"no_se_pudo_leer"_s;
    } catch (const ErrorDeForma &) {
        return u"respuesta_invalida"_s;
    } catch (...) {
        return u"error_interno"_s;
    }
}

qint64 modificacion(const QFileInfo &info)
{
    return info.lastModified().toUTC().toMSecsSinceEpoch();
}

} // namespace

Subidas::Subidas(ClienteDocs *cliente, const QString &cuenta, QObject *parent)
    : QObject(parent)
    , m_cliente(cliente)
    , m_diario(cuenta)
    , m_corte(new Corte(this))
{
}

void Subidas::restaurar()
{
    for (const DiarioDeSubidas::Apunte &a : m_diario.leer()) {
        if (indice(a.id) >= 0)
            continue;
        m_cola.append(Subida(a.id, a.archivo, a.carpeta, a.total, a.modificado)
                          .conAvance(a.recibido, std::nullopt)
                          .conFallo(u"sin_terminar"_s));
    }
    avisar();
}

void Subidas::agregar(const QString &carpeta, const QStringList &archivos)
{
    for (const QString &archivo : archivos) {
        const QFileInfo info(archivo);
        Subida nueva(Subida::idNuevo(), archivo, carpeta, info.size(), modificacion(info));
        if (const auto antes = m_diario.buscar(archivo, carpeta, nueva.nombre())) {
            // The same file, unchanged, goes on where it stopped; a changed one starts over.
            if (antes->total == nueva.total() && antes->modificado == nueva.modificado())
                nueva = Subida(antes->id, archivo, carpeta, nueva.total(), nueva.modificado());
            else
                m_diario.quitar(antes->id);
        }
        const qsizetype ya = indice(nueva.id());
        if (ya < 0)
            m_cola.append(nueva);
        else if (m_cola[ya].estado() == Subida::fallo)
            m_cola[ya] = m_cola[ya].conEstado(Subida::esperando);
    }
    avisar();
    seguir();
}

void Subidas::reintentar()
{
    for (Subida &s : m_cola) {
        if (s.estado() == Subida::fallo)
            s = s.conEstado(Subida::esperando);
    }
    avisar();
    seguir();
}

void Subidas::limpiar()
{
    m_cola.removeIf([](const Subida &s) { return s.estado() == Subida::lista; });
    avisar();
}

void Subidas::descartar(const QString &id)
{
    const qsizetype i = indice(id);
    if (i < 0 || m_cola[i].estado() == Subida::subiendo)
        return;
    m_cola.removeAt(i);
    m_diario.quitar(id);
    avisar();
}

void Subidas::cerrar()
{
    m_cerrada = true;
    m_corte->cortar();
}

QCoro::Task<void> Subidas::seguir()
{
    if (m_trabajando)
        co_return;
    m_trabajando = true;
    QPointer<Subidas> yo(this);
    while (!m_cerrada) {
        const auto siguiente = std::find_if(m_cola.cbegin(), m_cola.cend(), [](const Subida &s) {
            return s.estado() == Subida::esperando;
        });
        if (siguiente == m_cola.cend())
            break;
        co_await subir(siguiente->id());
        if (!yo)
            co_return;
    }
    m_trabajando = false;
    avisar();
}

QCoro::Task<void> Subidas::subir(QString id)
{
    QPointer<Subidas> yo(this);
    QPointer<ClienteDocs> cliente = m_cliente;
    reemplazar(m_cola.at(indice(id)).conEstado(Subida::subiendo));
    avisar();

    std::exception_ptr falla;
    std::optional<QString> ruta;
    try {
        ruta = co_await enviar(id, cliente);
    } catch (...) {
        falla = std::current_exception();
    }
    if (!yo)
        co_return;
    const Subida subida = m_cola.at(indice(id));
    if (falla) {
        qCDebug(registroServicios).noquote()
            << u"Docs: no subió"_s << subida.nombre() + u':' << textoDeFalla(falla);
        // Stopped by closing the queue: it goes on in a later run.
        reemplazar(subida.conFallo(m_cerrada ? u"sin_terminar"_s : codigoDeFalla(falla)));
        // The journal, a chunk behind while sending, learns where the server stands.
        if (subida.recibido() > 0)
            anotar(subida);
    } else {
        reemplazar(subida.conEstado(Subida::lista));
        m_diario.quitar(id);
        if (!m_cerrada)
            Q_EMIT llegada(subida.carpeta());
    }
    avisar();
}

QCoro::Task<std::optional<QString>> Subidas::enviar(QString id, QPointer<ClienteDocs> cliente)
{
    QPointer<Subidas> yo(this);
    const QPointer<Corte> corte = m_corte;
    // The queue or the session went away while a request was on its way.
    const auto seguimos = [&] {
        if (!yo)
            throw std::logic_error("la cola ya no existe");
        if (!cliente)
            throw ErrorNas::sesionVencida();
        if (m_cerrada)
            throw std::runtime_error("la cola se cerró");
    };
    seguimos();
    Subida subida = m_cola.at(indice(id));
    const QFileInfo info(subida.archivo());
    if (!info.isFile() || !info.isReadable())
        throw FallaLocal(u"no_se_pudo_leer"_s, u"no se pudo abrir "_s + subida.archivo());
    if (info.size() != subida.total() || modificacion(info) != subida.modificado()) {
        // A file that changed before any byte left is sent as it is now; one that changed
        // half-way cannot be continued.
        if (subida.recibido() != 0)
            throw FallaLocal(u"archivo_cambiado"_s, u"el archivo cambió mientras se subía"_s);
        subida = subida.conTotal(info.size(), modificacion(info));
        reemplazar(subida);
    }
    anotar(subida);

    qint64 recibido = co_await cliente->recibido(subida.carpeta(), subida.nombre(), subida.total(), id, corte);
    seguimos();
    // The bar starts from where the server stands, not from what an earlier attempt last heard.
    if (recibido != subida.recibido() && recibido >= 0 && recibido <= subida.total()) {
        subida = m_cola.at(indice(id)).conAvance(recibido, std::nullopt);
        reemplazar(subida);
        avisar();
    }
    if (recibido > 0 && !m_cerrada)
        Q_EMIT reanudando(id, recibido);

    const QString archivo = subida.archivo();
    const qint64 total = subida.total();
    std::optional<QString> ruta;
    int desfases = 0;
    while (!ruta) {
        if (recibido < 0 || recibido > total)
            throw ErrorDocs(u"desfasado"_s);
        const qint64 fin = qMin(recibido + tramo, total);
        // The chunk's bytes go from the file to the network as they are sent.
        QCoro::Task<AvanceDeSubida> envio = cliente->subirTramo(subida.carpeta(), subida.nombre(), recibido, total,
                                                                id, archivo, fin - recibido, corte);
        // The journal learns the previous chunk's count while this one is on its way: the
        // server's count is what a later run goes on from, the journal only remembers the upload.
        if (recibido > 0)
            anotar(subida);
        const AvanceDeSubida avance = co_await std::move(envio);
        seguimos();
        // An answer that leaves the count off the chunk's end, or an empty chunk that does
        // not complete the upload, is a mismatch; too many end the attempt.
        if (!avance.ruta && (avance.recibido != fin || fin == recibido)) {
            if (++desfases > desfasesTolerados)
                throw ErrorDocs(u"desfasado"_s);
        }
        recibido = avance.recibido;
        ruta = avance.ruta;
        subida = m_cola.at(indice(id)).conAvance(recibido, ruta);
        reemplazar(subida);
        avisar();
    }
    co_return ruta;
}

qsizetype Subidas::indice(const QString &id) const
{
    for (qsizetype i = 0; i < m_cola.size(); ++i) {
        if (m_cola[i].id() == id)
            return i;
    }
    return -1;
}

void Subidas::reemplazar(const Subida &subida)
{
    const qsizetype i = indice(subida.id());
    if (i >= 0)
        m_cola[i] = subida;
}

void Subidas::anotar(const Subida &subida)
{
    m_diario.guardar({subida.archivo(), subida.total(), subida.modificado(), subida.carpeta(), subida.nombre(),
                      subida.id(), subida.recibido()});
}

void Subidas::avisar()
{
    if (!m_cerrada)
        Q_EMIT cambiado();
}
