#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWindow>

#include <chrono>
#include <memory>

class AlFrente;
class QLocalSocket;

// One running copy of Docs per person. A second start does not open another window (two copies
// would renew the same accounts' tokens against each other): it asks the running copy to bring
// its window to the front and ends, handing over the "docs:" address it was started with (the
// system starts a new copy for the passkey page's callback). The first copy holds a lock file for as long as it runs, so
// two starts at the same moment cannot both become the first, and listens on a local channel
// that only this person can open.
class UnaSolaCopia : public QObject
{
    Q_OBJECT

public:
    // `carpeta`: where the lock file lives; `canal`: the local channel's name.
    UnaSolaCopia(QString carpeta, QString canal, std::shared_ptr<AlFrente> alFrente,
                 QObject *parent = nullptr);
    ~UnaSolaCopia() override;

    // The lock folder and channel of the person running this program.
    static QString carpetaDeEstaPersona();
    static QString canalDeEstaPersona();

    // Whether this is the first copy; it then listens for later ones.
    bool esLaPrimera();
    // The window a later copy's call brings to the front.
    void ponerVentana(QWindow *ventana) { m_ventana = ventana; }
    // In a later copy: asks the first one to come to the front, lending it this program's right
    // to the foreground, and hands it `vuelta` when there is one. Whether it answered within
    // `espera`. Blocks: it runs before any window.
    bool llamarALaPrimera(std::chrono::milliseconds espera, const QUrl &vuelta = {});

    // The callback address among a start's arguments: the first one of the "docs" scheme.
    static QUrl vueltaEntre(const QStringList &argumentos);

    // What a call may carry at most; longer ones are dropped.
    static constexpr qsizetype largoMaximo = 2048;

Q_SIGNALS:
    // A later copy was started with a callback address; it comes before `llamada`.
    void vuelta(const QUrl &direccion);
    // A later copy's call arrived and the window was asked to come forward.
    void llamada();

private:
    void atender();
    void leer(QLocalSocket *conexion);

    QString m_canal;
    QLockFile m_candado;
    std::shared_ptr<AlFrente> m_alFrente;
    QLocalServer m_servidor;
    QPointer<QWindow> m_ventana;
};
