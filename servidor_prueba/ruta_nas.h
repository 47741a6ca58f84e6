#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace prueba {

// A path on the NAS as the API names files and folders ("/homes/beto/Fotos/a.jpg"). Only valid
// paths can exist: absolute, no empty, "." or ".." pieces, no backslash or control characters.
// The root "/" has no pieces.
class RutaNas
{
public:
    static std::optional<RutaNas> desde(const QString &texto);
    static bool nombreValido(const QString &nombre); // one piece a person may create
    static RutaNas raiz() { return RutaNas(); }
    static bool piezaValida(const QString &pieza); // one piece the API can carry

    QString texto() const;
    QString nombre() const; // the last piece; "" for the root
    const QStringList &piezas() const { return m_piezas; }
    bool esRaiz() const { return m_piezas.isEmpty(); }
    RutaNas padre() const;
    RutaNas hija(const QString &nombre) const; // `nombre` must be a valid piece
    bool dentroDe(const RutaNas &otra) const;  // equal to `otra` or below it
    RutaNas cambiarBase(const RutaNas &de, const RutaNas &a) const; // `de`/x -> `a`/x

    bool operator==(const RutaNas &otra) const = default;

private:
    RutaNas() = default;
    QStringList m_piezas;
};

} // namespace prueba
