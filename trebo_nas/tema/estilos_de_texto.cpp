/*
 * Builds the theme's three fonts through one helper, sized in pixels rather than points.
 */
#include "tema/estilos_de_texto.h"

#include "tema/fuentes.h"

namespace {

QFont letra(int pixeles, QFont::Weight peso)
{
    QFont f(QString::fromLatin1(fuentes::inter));
    f.setPixelSize(pixeles);
    f.setWeight(peso);
    return f;
}

} // namespace

EstilosDeTexto EstilosDeTexto::delTema()
{
    // Order follows the fields: cuerpo, tituloGrande, tituloChico.
    return {letra(14, QFont::Normal), letra(22, QFont::DemiBold), letra(15, QFont::DemiBold)};
}
