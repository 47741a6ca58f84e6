#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace prueba {

// The faults a test can switch on, and what the server saw of each path (how many requests,
// the last request's headers). Thread-safe; a hung request waits here until it is let go.
class Fallas
{
public:
    explicit Fallas(QString nas);

    void demora(int ms, const QString &ruta);
    int demoraPara(const QString &ruta) const;
    void dormir(int ms); // the added latency; ends early when the server stops
    void colgarEn(const QString &ruta);
    // Blocks while `ruta` is hung; false when the server is stopping (the request is dropped).
    bool esperarSiColgado(const QString &ruta);
    void forzarEstado(const QString &ruta, int estado, const QString &html);
    std::optional<std::pair<int, QString>> forzadoPara(const QString &ruta) const;
    void cambiarNas(const QString &nas);
    QString nas() const;
    // The NAS that session answers name; empty: the same as health answers.
    void cambiarNasDeSesion(const QString &nas);
    QString nasDeSesion() const;
    void forzarLlegada(const QString &llegada);
    QString llegadaForzada() const;
    void simularOtroDisco(bool si);
    bool otroDisco() const;
    void presentarLlave(const QString &secreto);
    void fallarLlave(const QString &codigo);
    std::pair<QString, QString> llaveAutomatica() const; // (secret, error code)
    // The next `veces` file answers stop after `tras` bytes of the body and close the connection.
    void cortarArchivo(qint64 tras, int veces);
    // How many bytes the file answer about to go out may send before it is cut; none when whole.
    std::optional<qint64> corteDeArchivo();
    // File answers say "Content-Encoding: gzip" (as a proxy that ignores the client's wish would).
    void comprimirArchivo(bool si);
    bool archivoComprimido() const;
    void limpiar();
    void soltarTodo(); // the server stops: hung requests end
    void reanudar();   // the server starts again

    void anotar(const QString &ruta, const QMap<QString, QString> &encabezados, qint64 bytes);
    int pedidosA(const QString &ruta) const;
    // Body bytes of every request to `ruta` so far.
    qint64 bytesA(const QString &ruta) const;
    QMap<QString, QString> ultimosEncabezados(const QString &ruta) const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_soltar;
    const QString m_nasOriginal;
    QString m_nas;
    QString m_nasDeSesion;
    int m_demoraGeneral = 0;
    QHash<QString, int> m_demoras;
    QHash<QString, bool> m_colgados;
    QHash<QString, std::pair<int, QString>> m_forzados;
    QString m_llegada;
    bool m_otroDisco = false;
    QString m_llave, m_errorDeLlave;
    bool m_parando = false;
    qint64 m_corteTras = 0;
    int m_cortes = 0;
    bool m_comprimir = false;
    QHash<QString, int> m_pedidos;
    QHash<QString, qint64> m_bytes;
    QHash<QString, QMap<QString, QString>> m_encabezados;
};

} // namespace prueba
