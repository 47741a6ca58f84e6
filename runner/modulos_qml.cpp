#include "modulos_qml.h"

#include <QtGlobal>

// Defined by each module's generated type registration; one line per QML module of the app.
Q_DECL_IMPORT void qml_register_types_TreboNas_Efectos();
Q_DECL_IMPORT void qml_register_types_TreboNas_Tema();
Q_DECL_IMPORT void qml_register_types_TreboNas_Estilo();
Q_DECL_IMPORT void qml_register_types_TreboNas_Piezas();
Q_DECL_IMPORT void qml_register_types_TreboNas_Entrada();
Q_DECL_IMPORT void qml_register_types_DocsOndrel_Piezas();
Q_DECL_IMPORT void qml_register_types_DockOndrel();
Q_DECL_IMPORT void qml_register_types_DocsOndrel_Acciones();
Q_DECL_IMPORT void qml_register_types_DocsOndrel_VistaPrevia();
Q_DECL_IMPORT void qml_register_types_DocsOndrel_Ajustes();
Q_DECL_IMPORT void qml_register_types_DocsOndrel_Pantallas();
Q_DECL_IMPORT void qml_register_types_DocsOndrel();

namespace {

using Registro = void (*)();

const Registro modulos[] = {
    qml_register_types_TreboNas_Efectos,
    qml_register_types_TreboNas_Tema,
    qml_register_types_TreboNas_Estilo,
    qml_register_types_TreboNas_Piezas,
    qml_register_types_TreboNas_Entrada,
    qml_register_types_DocsOndrel_Piezas,
    qml_register_types_DockOndrel,
    qml_register_types_DocsOndrel_Acciones,
    qml_register_types_DocsOndrel_VistaPrevia,
    qml_register_types_DocsOndrel_Ajustes,
    qml_register_types_DocsOndrel_Pantallas,
    qml_register_types_DocsOndrel,
};

} // namespace

void mantenerModulosQml()
{
    // Reading each address through a volatile keeps the reference in the program. The modules
    // registered themselves when they loaded; calling these again would register twice.
    for (Registro registro : modulos) {
        volatile Registro usado = registro;
        static_cast<void>(usado);
    }
}
