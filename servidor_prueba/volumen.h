#pragma once

#include "servidor_prueba/ruta_nas.h"

#include <QString>

namespace prueba {

// The NAS's disk as this server keeps it: the shared folders under "<raiz>/nas", the recycle bin
// under "<raiz>/papelera" and partial uploads under "<raiz>/subidas". Turns NAS paths into disk
// paths and checks, after resolving symbolic links, that a path stays inside the folder a person
// reaches it through.
class Volumen
{
public:
    explicit Volumen(const QString &raiz);

    bool preparar() const; // creates the three folders
    QString raiz() const { return m_raiz; }
    QString carpetaNas() const { return m_nas; }
    QString papelera() const { return m_papelera; }
    QString subidas() const { return m_subidas; }

    QString enDisco(const RutaNas &ruta) const;
    bool existe(const RutaNas &ruta) const;
    bool esCarpeta(const RutaNas &ruta) const;
    // True when `ruta` (or, when it does not exist yet, its nearest existing ancestor) resolves to
    // a place at or below `lugar`, itself resolved. A dangling link counts as outside, and so does
    // a path through a linked folder: such links are not followed, in or out of the served tree.
    bool adentro(const RutaNas &lugar, const RutaNas &ruta) const;
    // Whether a listing leaves out the entry at `rutaEnDisco`: a link out of `lugar`, or a link
    // to a folder.
    bool enlaceAfuera(const QString &rutaEnDisco, const RutaNas &lugar) const;

    qint64 libre() const;   // bytes the disk still takes
    qint64 ocupado() const; // bytes held by the shared folders and partial uploads

    static qint64 tamanoDe(const QString &rutaEnDisco); // a file, or a folder with all it holds
    static bool copiar(const QString &de, const QString &a); // recursive; false on any failure

private:
    QString m_raiz, m_nas, m_papelera, m_subidas;
};

} // namespace prueba
