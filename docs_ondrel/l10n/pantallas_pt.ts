<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
    <context>
        <name>Acciones</name>
        <message numerus="yes">
            <source>%n items deleted</source>
            <translation>
                <numerusform>%n item apagado</numerusform>
                <numerusform>%n itens apagados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items copied</source>
            <translation>
                <numerusform>%n item copiado</numerusform>
                <numerusform>%n itens copiados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items moved</source>
            <translation>
                <numerusform>%n item movido</numerusform>
                <numerusform>%n itens movidos</numerusform>
            </translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Renamed</source>
            <translation>Nome alterado</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Criar</translation>
        </message>
        <message>
            <source>untitled folder</source>
            <translation>pasta sem título</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>Folder “%1” created</source>
            <translation>Pasta “%1” criada</translation>
        </message>
        <message>
            <source>Delete “%1”?</source>
            <translation>Apagar “%1”?</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n items?</source>
            <translation>
                <numerusform>Apagar %n item?</numerusform>
                <numerusform>Apagar %n itens?</numerusform>
            </translation>
        </message>
        <message>
            <source>That name won't work: no slashes, and it can't start with a dot.</source>
            <translation>Esse nome não serve: sem barras e sem começar com ponto.</translation>
        </message>
        <message>
            <source>Copy to…</source>
            <translation>Copiar para…</translation>
        </message>
        <message>
            <source>Move to…</source>
            <translation>Mover para…</translation>
        </message>
        <message>
            <source>Copy Here</source>
            <translation>Copiar aqui</translation>
        </message>
        <message>
            <source>Move Here</source>
            <translation>Mover aqui</translation>
        </message>
        <message>
            <source>%1’s NAS space</source>
            <translation>Espaço do NAS de %1</translation>
        </message>
        <message>
            <source>Your NAS Space</source>
            <translation>Seu espaço do NAS</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartilhar</translation>
        </message>
        <message>
            <source>Open in another app</source>
            <translation>Abrir em outro app</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Baixar</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
    </context>
    <context>
        <name>AccionesDeRecientes</name>
        <message>
            <source>Remove from Recents</source>
            <translation>Remover dos Recentes</translation>
        </message>
    </context>
    <context>
        <name>AvanceDeSubidas</name>
        <message>
            <source>Try Again</source>
            <translation>Tentar de novo</translation>
        </message>
    </context>
    <context>
        <name>Aviso</name>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Dispensar</translation>
        </message>
    </context>
    <context>
        <name>AvisoDeDescarga</name>
        <message>
            <source>Downloading “%1” — %2%</source>
            <translation>Baixando “%1”: %2%</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>BarraDeSeleccion</name>
        <message>
            <source>Share</source>
            <translation>Compartilhar</translation>
        </message>
        <message>
            <source>Move</source>
            <translation>Mover</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
    </context>
    <context>
        <name>BarraLateral</name>
        <message>
            <source>Recents</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Seus</translation>
        </message>
        <message>
            <source>Household</source>
            <translation>Da casa</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>BotonAgregar</name>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>Upload Files</source>
            <translation>Enviar arquivos</translation>
        </message>
    </context>
    <context>
        <name>BotonVista</name>
        <message>
            <source>View and sort</source>
            <translation>Visualização e ordem</translation>
        </message>
        <message>
            <source>Icons</source>
            <translation>Ícones</translation>
        </message>
        <message>
            <source>List</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Kind</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamanho</translation>
        </message>
    </context>
    <context>
        <name>CarpetasDelNas</name>
        <message>
            <source>Add Folder</source>
            <translation>Adicionar pasta</translation>
        </message>
        <message>
            <source>NAS</source>
            <translation>NAS</translation>
        </message>
    </context>
    <context>
        <name>Casa</name>
        <message>
            <source>Recents</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Explorar</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>ConexionDeEspacio</name>
        <message>
            <source>Fill in both fields</source>
            <translation>Preencha os dois campos</translation>
        </message>
    </context>
    <context>
        <name>CuadroDeNombre</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CuadroElegirDestino</name>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>Não deu certo. Tente de novo em instantes.</translation>
        </message>
        <message>
            <source>No folders inside.</source>
            <translation>Não há pastas dentro.</translation>
        </message>
        <message>
            <source>You can't save in this folder.</source>
            <translation>Você não pode salvar nesta pasta.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CuadroEliminar</name>
        <message>
            <source>It goes to the NAS recycle bin. You can undo it right away, and the NAS keeps it for a few more days.</source>
            <translation>Vai para a lixeira do NAS. Você pode desfazer na hora, e o NAS guarda por mais alguns dias.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>CuerpoDeCarpeta</name>
        <message>
            <source>This folder is empty</source>
            <translation>Esta pasta está vazia</translation>
        </message>
    </context>
    <context>
        <name>EspacioPropio</name>
        <message>
            <source>Not connected</source>
            <translation>Não conectado</translation>
        </message>
        <message>
            <source>Your NAS space is connected</source>
            <translation>Seu espaço do NAS foi conectado</translation>
        </message>
    </context>
    <context>
        <name>EstadoAvanceDeSubidas</name>
        <message numerus="yes">
            <source>%n file(s) didn't upload</source>
            <translation>
                <numerusform>%n arquivo não foi enviado</numerusform>
                <numerusform>%n arquivos não foram enviados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Uploading %n file(s)…</source>
            <translation>
                <numerusform>Enviando %n arquivo…</numerusform>
                <numerusform>Enviando %n arquivos…</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EstadoCarpeta</name>
        <message>
            <source>Select items</source>
            <translation>Escolha arquivos</translation>
        </message>
        <message numerus="yes">
            <source>%n selected</source>
            <translation>
                <numerusform>%n selecionado</numerusform>
                <numerusform>%n selecionados</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EstadoDeCarpetaDeLaCasa</name>
        <message>
            <source>%1 · Not on the NAS: it was moved or deleted</source>
            <translation>%1 · Não está no NAS: foi movida ou apagada</translation>
        </message>
        <message>
            <source>Renamed</source>
            <translation>Nome alterado</translation>
        </message>
        <message>
            <source>“%1” was removed from Docs</source>
            <translation>“%1” não está mais no Docs</translation>
        </message>
    </context>
    <context>
        <name>EstadoDePersona</name>
        <message>
            <source>Not connected</source>
            <translation>Não conectado</translation>
        </message>
        <message>
            <source>%1 connects it in Settings with their NAS user.</source>
            <translation>%1 conecta em Ajustes, com seu usuário do NAS.</translation>
        </message>
        <message>
            <source>%1 was removed from Docs</source>
            <translation>%1 não está mais no Docs</translation>
        </message>
    </context>
    <context>
        <name>FilaTuEspacio</name>
        <message>
            <source>Your NAS Space</source>
            <translation>Seu espaço do NAS</translation>
        </message>
        <message>
            <source>It's your NAS user's folder. It shows at the top of Browse.</source>
            <translation>É a pasta do seu usuário do NAS. Aparece em Explorar, no topo.</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>It stops showing in Docs. Nothing is deleted from the NAS; to get it back, connect it again.</source>
            <translation>Deixa de aparecer no Docs. Nada é apagado do NAS; para voltar, conecte de novo.</translation>
        </message>
    </context>
    <context>
        <name>FilasDeSubidas</name>
        <message>
            <source>Stopped when Docs closed. Try Again goes on from where it was.</source>
            <translation>Parou quando o Docs fechou. Tentar de novo continua de onde parou.</translation>
        </message>
    </context>
    <context>
        <name>HojaConectarEspacio</name>
        <message>
            <source>Connect Your NAS Space</source>
            <translation>Conectar seu espaço do NAS</translation>
        </message>
        <message>
            <source>Enter the username and password you use for the NAS. Docs shows them to the NAS to know the folder is yours, and doesn't keep them.</source>
            <translation>Escreva o usuário e a senha com que você entra no NAS. O Docs os mostra ao NAS para saber que a pasta é sua e não os guarda.</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>NAS username</source>
            <translation>Usuário do NAS</translation>
        </message>
        <message>
            <source>NAS password</source>
            <translation>Senha do NAS</translation>
        </message>
    </context>
    <context>
        <name>HojaNombre</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>HojaPersonaNueva</name>
        <message>
            <source>Add Person</source>
            <translation>Adicionar pessoa</translation>
        </message>
        <message>
            <source>To sign in to Docs. It doesn't create a NAS user.</source>
            <translation>Para entrar no Docs. Não cria um usuário no NAS.</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Initial password</source>
            <translation>Senha inicial</translation>
        </message>
        <message>
            <source>At least 8 characters</source>
            <translation>Pelo menos 8 caracteres</translation>
        </message>
        <message>
            <source>Role</source>
            <translation>Função</translation>
        </message>
    </context>
    <context>
        <name>ListaDeCarpetasDeLaCasa</name>
        <message>
            <source>Add NAS folders so the people you choose can see them. Nothing moves on the NAS.</source>
            <translation>Adicione pastas do NAS para que as pessoas que você escolher as vejam. Nada muda de lugar no NAS.</translation>
        </message>
        <message>
            <source>There are no household folders yet.</source>
            <translation>Ainda não há pastas da casa.</translation>
        </message>
        <message>
            <source>Folder “%1” added</source>
            <translation>Pasta “%1” adicionada</translation>
        </message>
    </context>
    <context>
        <name>ListaDeSubidas</name>
        <message>
            <source>Remove from List</source>
            <translation>Remover da lista</translation>
        </message>
        <message>
            <source>Nothing uploaded yet</source>
            <translation>Nada enviado ainda</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Tentar de novo</translation>
        </message>
        <message>
            <source>Clear List</source>
            <translation>Limpar lista</translation>
        </message>
    </context>
    <context>
        <name>NombreDeLugar</name>
        <message>
            <source>%1’s NAS space</source>
            <extracomment>%1 is the person whose NAS space it is.</extracomment>
            <translation>Espaço do NAS de %1</translation>
        </message>
        <message>
            <source>Your NAS Space</source>
            <translation>Seu espaço do NAS</translation>
        </message>
    </context>
    <context>
        <name>NuevaPersona</name>
        <message>
            <source>That email isn't valid</source>
            <translation>Esse e-mail não é válido</translation>
        </message>
        <message>
            <source>At least 8 characters</source>
            <translation>Pelo menos 8 caracteres</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>Não deu certo. Tente de novo em instantes.</translation>
        </message>
    </context>
    <context>
        <name>PaginaMedios</name>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproduzir</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posição</translation>
        </message>
    </context>
    <context>
        <name>PaginaPdf</name>
        <message>
            <source>First page.</source>
            <translation>Primeira página.</translation>
        </message>
        <message>
            <source>View all</source>
            <translation>Ver inteiro</translation>
        </message>
    </context>
    <context>
        <name>PantallaAjustes</name>
        <message>
            <source>Account</source>
            <translation>Conta</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Administration</source>
            <translation>Administração</translation>
        </message>
        <message>
            <source>People</source>
            <translation>Pessoas</translation>
        </message>
        <message>
            <source>Household Folders</source>
            <translation>Pastas da casa</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>Uploads</source>
            <translation>Envios</translation>
        </message>
        <message>
            <source>Docs by Ondrel</source>
            <translation>Docs by Ondrel</translation>
        </message>
        <message>
            <source>Your files, at home.</source>
            <translation>Seus arquivos, em casa.</translation>
        </message>
    </context>
    <context>
        <name>PantallaCarpeta</name>
        <message>
            <source>Done</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Selecionar</translation>
        </message>
    </context>
    <context>
        <name>PantallaCarpetaDeLaCasa</name>
        <message>
            <source>Location on the NAS</source>
            <translation>Local no NAS</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>This is how it shows in Docs; it doesn't change on the NAS</source>
            <translation>Aparece assim no Docs; no NAS não muda</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Quem vê</translation>
        </message>
        <message>
            <source>Whole household</source>
            <translation>Casa toda</translation>
        </message>
        <message>
            <source>Everyone in Docs sees it, including people you add later.</source>
            <translation>Todas as pessoas do Docs veem, inclusive as que você adicionar depois.</translation>
        </message>
        <message>
            <source>Remove from Docs</source>
            <translation>Remover do Docs</translation>
        </message>
        <message>
            <source>Remove “%1” from Docs?</source>
            <translation>Remover “%1” do Docs?</translation>
        </message>
        <message>
            <source>Nothing is deleted from the NAS: the folder and its files stay where they are. It just stops showing in Docs.</source>
            <translation>Nada é apagado do NAS: a pasta e os arquivos ficam onde estão. Só deixa de aparecer no Docs.</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
    </context>
    <context>
        <name>PantallaCarpetasDeLaCasa</name>
        <message>
            <source>Household Folders</source>
            <translation>Pastas da casa</translation>
        </message>
        <message>
            <source>Add Folder</source>
            <translation>Adicionar pasta</translation>
        </message>
    </context>
    <context>
        <name>PantallaElegirCarpetaDelNas</name>
        <message>
            <source>No folders inside.</source>
            <translation>Não há pastas dentro.</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Add NAS folders so the people you choose can see them. Nothing moves on the NAS.</source>
            <translation>Adicione pastas do NAS para que as pessoas que você escolher as vejam. Nada muda de lugar no NAS.</translation>
        </message>
    </context>
    <context>
        <name>PantallaExplorar</name>
        <message>
            <source>Browse</source>
            <translation>Explorar</translation>
        </message>
        <message>
            <source>You don't have any NAS folders yet. Connect your NAS space in Settings, or ask whoever manages Docs to give you a household folder.</source>
            <translation>Você ainda não tem pastas do NAS. Conecte seu espaço do NAS em Ajustes ou peça a quem administra o Docs uma pasta da casa.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Seus</translation>
        </message>
        <message>
            <source>Household</source>
            <translation>Da casa</translation>
        </message>
    </context>
    <context>
        <name>PantallaPersona</name>
        <message>
            <source>Role</source>
            <translation>Função</translation>
        </message>
        <message>
            <source>Another administrator can change your own role.</source>
            <translation>Sua própria função é alterada por outra pessoa que administre.</translation>
        </message>
        <message>
            <source>Household folders they see</source>
            <translation>Pastas da casa que vê</translation>
        </message>
        <message>
            <source>There are no household folders yet.</source>
            <translation>Ainda não há pastas da casa.</translation>
        </message>
        <message>
            <source>They'll see the ones you check. Folders for the whole household are already visible.</source>
            <translation>Vai ver as que você marcar. As da casa toda já vê.</translation>
        </message>
        <message>
            <source>NAS space</source>
            <translation>Espaço do NAS</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Disconnect %1’s NAS space?</source>
            <translation>Desconectar o espaço do NAS de %1?</translation>
        </message>
        <message>
            <source>It stops showing in Docs. Nothing is deleted from the NAS, and it can be connected again.</source>
            <translation>Deixa de aparecer no Docs. Nada é apagado do NAS, e dá para conectar de novo.</translation>
        </message>
        <message>
            <source>Delete Person</source>
            <translation>Apagar pessoa</translation>
        </message>
        <message>
            <source>Delete %1?</source>
            <translation>Apagar %1?</translation>
        </message>
        <message>
            <source>They won't be able to sign in to Docs anymore. Nothing is deleted from the NAS: their files stay where they are.</source>
            <translation>Não vai mais conseguir entrar no Docs. Nada é apagado do NAS: os arquivos ficam onde estão.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Apagar</translation>
        </message>
    </context>
    <context>
        <name>PantallaPersonas</name>
        <message>
            <source>People</source>
            <translation>Pessoas</translation>
        </message>
        <message>
            <source>Add Person</source>
            <translation>Adicionar pessoa</translation>
        </message>
        <message>
            <source>Each person signs in to Docs with their email and password. Docs doesn't create NAS users.</source>
            <translation>Cada pessoa entra no Docs com seu e-mail e sua senha. O Docs não cria usuários no NAS.</translation>
        </message>
    </context>
    <context>
        <name>PantallaRecientes</name>
        <message>
            <source>Recents</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Files you open in Docs show up here.</source>
            <translation>O que você abrir no Docs aparece aqui.</translation>
        </message>
    </context>
    <context>
        <name>PantallaVistaPrevia</name>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartilhar</translation>
        </message>
        <message>
            <source>Open in another app</source>
            <translation>Abrir em outro app</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Baixar</translation>
        </message>
    </context>
    <context>
        <name>Preguntar</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ReglasDeCarpetas</name>
        <message>
            <source>Whole household</source>
            <translation>Casa toda</translation>
        </message>
        <message>
            <source>Nobody sees it</source>
            <translation>Ninguém vê</translation>
        </message>
        <message>
            <source>1 person sees it</source>
            <translation>1 pessoa vê</translation>
        </message>
        <message>
            <source>%1 people see it</source>
            <translation>%1 pessoas veem</translation>
        </message>
        <message>
            <source>Not on the NAS: it was moved or deleted</source>
            <translation>Não está no NAS: foi movida ou apagada</translation>
        </message>
        <message>
            <source>Already a household folder</source>
            <translation>Já é da casa</translation>
        </message>
        <message>
            <source>Inside a household folder</source>
            <translation>Fica dentro de uma pasta da casa</translation>
        </message>
        <message>
            <source>Personal: belongs to someone's NAS user</source>
            <translation>Pessoal: é do usuário de alguém no NAS</translation>
        </message>
        <message>
            <source>The NAS personal folders</source>
            <translation>As pastas pessoais do NAS</translation>
        </message>
        <message>
            <source>Has a household folder inside</source>
            <translation>Tem uma pasta da casa dentro</translation>
        </message>
        <message>
            <source>It overlaps a household folder that's already there.</source>
            <translation>Sobrepõe uma pasta da casa que já existe.</translation>
        </message>
        <message>
            <source>NAS system folder</source>
            <translation>Pasta do sistema do NAS</translation>
        </message>
        <message>
            <source>Has personal folders inside</source>
            <translation>Tem pastas pessoais dentro</translation>
        </message>
        <message>
            <source>Can't be added</source>
            <translation>Não dá para adicionar</translation>
        </message>
    </context>
    <context>
        <name>ReglasDePersonas</name>
        <message>
            <source>Administrator</source>
            <translation>Administrador</translation>
        </message>
        <message>
            <source>Guest</source>
            <translation>Convidado</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>Besides their own files, adds people and household folders.</source>
            <translation>Além do que é seu, adiciona pessoas e pastas da casa.</translation>
        </message>
        <message>
            <source>Only sees the household folders you give them. Can't connect a NAS space.</source>
            <translation>Só vê as pastas da casa que você der. Não conecta um espaço do NAS.</translation>
        </message>
        <message>
            <source>Sees their NAS space and the household folders you give them.</source>
            <translation>Vê seu espaço do NAS e as pastas da casa que você der.</translation>
        </message>
        <message>
            <source> (you)</source>
            <translation> (você)</translation>
        </message>
        <message>
            <source>Connected: %1</source>
            <translation>Conectado: %1</translation>
        </message>
    </context>
    <context>
        <name>SinVista</name>
        <message>
            <source>Can't preview this here.</source>
            <translation>Não dá para ver aqui.</translation>
        </message>
        <message>
            <source>Open in another app</source>
            <translation>Abrir em outro app</translation>
        </message>
    </context>
    <context>
        <name>TextoDeError</name>
        <message>
            <source>You can't change this: it belongs to someone else or to the household.</source>
            <translation>Você não pode mudar isto: é de outra pessoa ou da casa.</translation>
        </message>
        <message>
            <source>It's no longer there: someone moved or deleted it.</source>
            <translation>Não está mais lá: alguém moveu ou apagou.</translation>
        </message>
        <message>
            <source>Something with that name already exists.</source>
            <translation>Já existe algo com esse nome.</translation>
        </message>
        <message>
            <source>That folder is on another NAS drive and can’t be moved there. Copy it instead.</source>
            <translation>Essa pasta está em outro disco do NAS e não pode ser movida para lá. Copie-a.</translation>
        </message>
        <message>
            <source>It doesn’t fit on the NAS: it’s out of space or your account reached its limit.</source>
            <translation>Não cabe no NAS: falta espaço ou sua conta chegou ao limite.</translation>
        </message>
        <message>
            <source>That name won't work: no slashes, and it can't start with a dot.</source>
            <translation>Esse nome não serve: sem barras e sem começar com ponto.</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>Não deu certo. Tente de novo em instantes.</translation>
        </message>
    </context>
    <context>
        <name>TextoDeErrorDeCasa</name>
        <message>
            <source>Can't reach the NAS. Try again in a while.</source>
            <translation>Sem conexão com o NAS. Tente de novo daqui a pouco.</translation>
        </message>
        <message>
            <source>Docs needs someone to manage it: first make someone else an administrator.</source>
            <translation>O Docs precisa de alguém que administre: primeiro torne outra pessoa administradora.</translation>
        </message>
        <message>
            <source>Someone already uses that email</source>
            <translation>Já existe uma pessoa com esse e-mail</translation>
        </message>
        <message>
            <source>Wait for the change in progress</source>
            <translation>Espere a mudança em andamento terminar</translation>
        </message>
        <message>
            <source>That email isn't valid</source>
            <translation>Esse e-mail não é válido</translation>
        </message>
        <message>
            <source>At least 8 characters</source>
            <translation>Pelo menos 8 caracteres</translation>
        </message>
        <message>
            <source>It overlaps a household folder that's already there.</source>
            <translation>Sobrepõe uma pasta da casa que já existe.</translation>
        </message>
        <message>
            <source>It's part of someone's space: it can't be added to the household.</source>
            <translation>Faz parte do espaço de alguém: não dá para adicionar à casa.</translation>
        </message>
        <message>
            <source>The NAS doesn't recognize that username and password</source>
            <translation>O NAS não reconhece esse usuário com essa senha</translation>
        </message>
        <message>
            <source>That user has no personal folder on the NAS. Turn on user home folders on the NAS and try again.</source>
            <translation>Esse usuário não tem pasta pessoal no NAS. Ative as pastas pessoais dos usuários no NAS e tente de novo.</translation>
        </message>
        <message>
            <source>That folder already belongs to someone else in Docs</source>
            <translation>Essa pasta já é de outra pessoa do Docs</translation>
        </message>
        <message>
            <source>The NAS has two folders that could be yours. Ask whoever manages the NAS to keep just one.</source>
            <translation>O NAS tem duas pastas que podem ser a sua. Peça a quem administra o NAS que deixe só uma.</translation>
        </message>
        <message>
            <source>That folder belongs to the NAS system and can't be added.</source>
            <translation>Essa pasta é do sistema do NAS e não pode ser adicionada.</translation>
        </message>
        <message>
            <source>Couldn't connect to the NAS. Check that file sharing (SMB) is turned on.</source>
            <translation>Não foi possível conectar ao NAS. Verifique se o compartilhamento de arquivos (SMB) está ativado.</translation>
        </message>
        <message>
            <source>Too many attempts. Wait a few minutes and try again.</source>
            <translation>Tentativas demais. Espere alguns minutos e tente de novo.</translation>
        </message>
        <message>
            <source>It's no longer there: someone moved or deleted it.</source>
            <translation>Não está mais lá: alguém moveu ou apagou.</translation>
        </message>
        <message>
            <source>You can't change this: it belongs to someone else or to the household.</source>
            <translation>Você não pode mudar isto: é de outra pessoa ou da casa.</translation>
        </message>
        <message>
            <source>That didn't work. Try again in a moment.</source>
            <translation>Não deu certo. Tente de novo em instantes.</translation>
        </message>
    </context>
    <context>
        <name>ZonaDeSoltar</name>
        <message>
            <source>Drop to upload here</source>
            <translation>Solte para enviar aqui</translation>
        </message>
    </context>
</TS>
