/*
 * Starts a demo server on a temporary folder, signs a user in and keeps the first listed place
 * whose folder is writable. A restart reuses the root and the port, so the existing client goes on
 * reaching the server at the same address. The helpers at the end write repeatable content and
 * hash it as read back from disk.
 */
#include "entorno_de_servidor.h"

#include "en_curso.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

bool EntornoDeServidor::arrancar()
{
    if (!raiz.isValid())
        return false;
    prueba::OpcionesServidor opciones;
    opciones.raiz = raiz.path();
    opciones.demo = true;
    servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    if (!servidor->arrancar())
        return false;
    nas = entrarEn(servidor->direccion(), prueba::demo::usuarioAna, prueba::demo::claveAna, &red);
    docs = std::make_unique<ClienteDocs>(nas.get());
    for (const Lugar &l : esperarTarea(docs->lugares())) {
        if (esperarTarea(docs->carpeta(l.ruta())).escribible()) {
            lugar = l.ruta();
            return true;
        }
    }
    return false;
}

bool EntornoDeServidor::reiniciar()
{
    // The port the client knows: a stopped server no longer tells it.
    const quint16 puerto = quint16(nas->base().port());
    // The old server is stopped and destroyed first, as the new one needs the same port.
    servidor->parar();
    servidor.reset();
    prueba::OpcionesServidor opciones;
    opciones.raiz = raiz.path();
    opciones.demo = true;
    opciones.puerto = puerto;
    servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    return servidor->arrancar();
}

void EntornoDeServidor::parar()
{
    // docs was built on the pointer held by nas, so it goes first.
    docs.reset();
    nas.reset();
    if (servidor)
        servidor->parar();
}

QByteArray crearArchivo(const QString &ruta, qint64 largo)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The fixed seed makes files of equal length identical on every run.
    QRandomGenerator azar(20261217);
    QByteArray bloque(1 << 20, Qt::Uninitialized);
    for (qint64 escritos = 0; escritos < largo;) {
        azar.fillRange(reinterpret_cast<quint32 *>(bloque.data()), bloque.size() / 4);
        // The last block is cut to fit: 1572864 bytes are written as 1048576 and then 524288.
        const qint64 n = qMin<qint64>(bloque.size(), largo - escritos);
        archivo.write(bloque.constData(), n);
        escritos += n;
    }
    // Closing flushes buffered bytes before the file is reopened for hashing.
    archivo.close();
    return sha256DeArchivo(ruta);
}

QByteArray sha256DeArchivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&archivo);
    return hash.result().toHex();
}
