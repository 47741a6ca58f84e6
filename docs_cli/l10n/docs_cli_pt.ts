<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
    <context>
        <name>Argumentos</name>
        <message>
            <source>Unknown option: %1</source>
            <translation>Opção desconhecida: %1</translation>
        </message>
        <message>
            <source>A command comes first, before "--".</source>
            <translation>Primeiro vem um comando, antes de "--".</translation>
        </message>
        <message>
            <source>The option %1 needs a value.</source>
            <translation>A opção %1 precisa de um valor.</translation>
        </message>
        <message>
            <source>The option %1 takes no value.</source>
            <translation>A opção %1 não leva valor.</translation>
        </message>
    </context>
    <context>
        <name>BarraDeAvance</name>
        <message>
            <source>%1 / %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>faltam %1</translation>
        </message>
    </context>
    <context>
        <name>DocsCli</name>
        <message>
            <source>See: docs-cli --help</source>
            <translation>Veja: docs-cli --help</translation>
        </message>
        <message>
            <source>There is no command %1. The commands are listed by: docs-cli --help</source>
            <translation>Não existe o comando %1. Os comandos são listados por: docs-cli --help</translation>
        </message>
        <message>
            <source>Interrupted.</source>
            <translation>Interrompido.</translation>
        </message>
    </context>
    <context>
        <name>Fallo</name>
        <message>
            <source>Not signed in. Sign in with: docs-cli login ADDRESS EMAIL</source>
            <translation>Nenhuma conta entrou. Entre com: docs-cli login ENDEREÇO E-MAIL</translation>
        </message>
        <message>
            <source>Another NAS answers at the address of %1. If the NAS was replaced, sign in again with: docs-cli login %2 %3</source>
            <translation>Outro NAS responde no endereço de %1. Se o NAS foi trocado, entre de novo com: docs-cli login %2 %3</translation>
        </message>
        <message>
            <source>Sign in again with: docs-cli login %1 %2</source>
            <translation>Entre de novo com: docs-cli login %1 %2</translation>
        </message>
        <message>
            <source>The session ended. Sign in again with: docs-cli login ADDRESS EMAIL</source>
            <translation>A sessão terminou. Entre de novo com: docs-cli login ENDEREÇO E-MAIL</translation>
        </message>
        <message>
            <source>Couldn't use this computer's secure storage, where the accounts are kept. Check that the keyring is unlocked.</source>
            <translation>Não foi possível usar o armazenamento seguro deste computador, onde as contas são guardadas. Confira se o chaveiro está desbloqueado.</translation>
        </message>
    </context>
    <context>
        <name>Orden</name>
        <message>
            <source>ADDRESS EMAIL</source>
            <translation>ENDEREÇO E-MAIL</translation>
        </message>
        <message>
            <source>Sign in to a NAS and make that account the active one</source>
            <translation>Entrar em um NAS e deixar essa conta como a ativa</translation>
        </message>
        <message>
            <source>Signs in to the Docs server at ADDRESS as EMAIL. ADDRESS is what you would type in the app: a name or an IP address (port 8091 is tried first) or a whole http or https address.
The password is asked for on the terminal, without showing it, or read from the first line of the standard input when that is not a terminal. It is never taken from the command line or the environment.
The account is kept in this computer's secure storage, the same one the Docs app uses: each of them sees the accounts the other signed in.</source>
            <translation>Entra no servidor do Docs em ENDEREÇO como E-MAIL. ENDEREÇO é o que você digitaria no app: um nome ou um endereço IP (a porta 8091 é testada primeiro) ou um endereço http ou https completo.
A senha é pedida no terminal, sem mostrá-la, ou lida da primeira linha da entrada padrão quando ela não é um terminal. Ela nunca é tirada da linha de comando nem do ambiente.
A conta fica no armazenamento seguro deste computador, o mesmo que o app Docs usa: cada um vê as contas com que o outro entrou.</translation>
        </message>
        <message>
            <source>List the accounts of this computer</source>
            <translation>Listar as contas deste computador</translation>
        </message>
        <message>
            <source>Shows every account signed in on this computer, here or in the Docs app: its id, the person, the NAS and whether its session is still open. The active account is marked with *.</source>
            <translation>Mostra cada conta que entrou neste computador, aqui ou no app Docs: seu id, a pessoa, o NAS e se a sessão continua aberta. A conta ativa leva um *.</translation>
        </message>
        <message>
            <source>ACCOUNT</source>
            <translation>CONTA</translation>
        </message>
        <message>
            <source>Make another account the active one</source>
            <translation>Deixar outra conta como a ativa</translation>
        </message>
        <message>
            <source>ACCOUNT is an account's id, as "accounts" shows it, or its email when only one account has it. Its session is opened on its NAS, and the Docs app starts with it the next time it opens.</source>
            <translation>CONTA é o id de uma conta, como "accounts" mostra, ou o e-mail dela quando só uma conta o tem. A sessão dela é aberta no NAS, e o app Docs começa com ela na próxima vez que abrir.</translation>
        </message>
        <message>
            <source>Sign out of the active account and forget it</source>
            <translation>Sair da conta ativa e esquecê-la</translation>
        </message>
        <message>
            <source>Ends the session of the active account on its NAS and removes the account from this computer. Another account, when there is one, becomes the active one.</source>
            <translation>Encerra a sessão da conta ativa no NAS e tira a conta deste computador. Outra conta, se houver, passa a ser a ativa.</translation>
        </message>
        <message>
            <source>List the places you can browse</source>
            <translation>Listar os lugares que você pode navegar</translation>
        </message>
        <message>
            <source>Your own NAS space and the household folders shared with you, with the path that each one starts at.</source>
            <translation>Seu próprio espaço no NAS e as pastas da casa compartilhadas com você, com o caminho em que cada um começa.</translation>
        </message>
        <message>
            <source>PATH</source>
            <translation>CAMINHO</translation>
        </message>
        <message>
            <source>List a folder</source>
            <translation>Listar uma pasta</translation>
        </message>
        <message>
            <source>PATH [TARGET]</source>
            <translation>CAMINHO [DESTINO]</translation>
        </message>
        <message>
            <source>Download a file or a folder</source>
            <translation>Baixar um arquivo ou uma pasta</translation>
        </message>
        <message>
            <source>Saves what is at PATH on this computer. TARGET is the name to save it as, or an existing folder to save it into; without TARGET it goes into the current folder under its own name.
A file is written as it arrives, under a temporary name beside the target that takes the real name only once it is complete, so a failed download never leaves half a file and never spoils an existing one. A folder is saved with everything inside it.</source>
            <translation>Salva neste computador o que está em CAMINHO. DESTINO é o nome com que salvar, ou uma pasta existente onde salvar; sem DESTINO vai para a pasta atual com o próprio nome.
Um arquivo é escrito conforme chega, com um nome provisório ao lado do destino que só recebe o nome real quando está completo: um download que falha nunca deixa meio arquivo nem estraga um que já existia. Uma pasta é salva com tudo o que tem dentro.</translation>
        </message>
        <message>
            <source>FILE... FOLDER</source>
            <translation>ARQUIVO... PASTA</translation>
        </message>
        <message>
            <source>Upload files into a folder</source>
            <translation>Enviar arquivos para uma pasta</translation>
        </message>
        <message>
            <source>Sends each FILE into FOLDER, one after another, in chunks of 8 MiB; when the NAS holds a different part of a file than expected, the upload goes on from where the NAS stands. A FILE that is a folder is uploaded with everything inside it, and the folders it needs are created.</source>
            <translation>Envia cada ARQUIVO para PASTA, um depois do outro, em partes de 8 MiB; quando o NAS tem uma parte do arquivo diferente da esperada, o envio continua de onde o NAS está. Um ARQUIVO que é uma pasta é enviado com tudo o que tem dentro, e as pastas necessárias são criadas.</translation>
        </message>
        <message>
            <source>Create a folder</source>
            <translation>Criar uma pasta</translation>
        </message>
        <message>
            <source>Creates the folder PATH inside a folder that already exists.</source>
            <translation>Cria a pasta CAMINHO dentro de uma pasta que já existe.</translation>
        </message>
        <message>
            <source>PATH NAME</source>
            <translation>CAMINHO NOME</translation>
        </message>
        <message>
            <source>Rename a file or a folder</source>
            <translation>Renomear um arquivo ou uma pasta</translation>
        </message>
        <message>
            <source>Gives what is at PATH the new NAME, in the same folder. A name has no slashes and does not start with a dot.</source>
            <translation>Dá ao que está em CAMINHO o novo NOME, na mesma pasta. Um nome não tem barras e não começa com ponto.</translation>
        </message>
        <message>
            <source>PATH... FOLDER</source>
            <translation>CAMINHO... PASTA</translation>
        </message>
        <message>
            <source>Move files or folders into a folder</source>
            <translation>Mover arquivos ou pastas para uma pasta</translation>
        </message>
        <message>
            <source>Moves each PATH into FOLDER and prints where each one is now.</source>
            <translation>Move cada CAMINHO para PASTA e mostra onde cada um ficou.</translation>
        </message>
        <message>
            <source>Copy files or folders into a folder</source>
            <translation>Copiar arquivos ou pastas para uma pasta</translation>
        </message>
        <message>
            <source>Copies each PATH into FOLDER and prints the path of each copy.</source>
            <translation>Copia cada CAMINHO para PASTA e mostra o caminho de cada cópia.</translation>
        </message>
        <message>
            <source>PATH...</source>
            <translation>CAMINHO...</translation>
        </message>
        <message>
            <source>Delete files or folders (into the NAS recycle bin)</source>
            <translation>Apagar arquivos ou pastas (para a lixeira do NAS)</translation>
        </message>
        <message>
            <source>Sends each PATH to the NAS recycle bin and prints the number that undoes it with "undo". The NAS keeps them in its recycle bin for a few more days.</source>
            <translation>Manda cada CAMINHO para a lixeira do NAS e mostra o número que desfaz isso com "undo". O NAS os guarda na lixeira por mais alguns dias.</translation>
        </message>
        <message>
            <source>NUMBER</source>
            <translation>NÚMERO</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>Uso: %1</translation>
        </message>
        <message>
            <source>Examples:</source>
            <translation>Exemplos:</translation>
        </message>
        <message>
            <source>With --json the result is written as JSON.</source>
            <translation>Com --json o resultado é escrito como JSON.</translation>
        </message>
        <message>
            <source>Missing arguments.</source>
            <translation>Faltam argumentos.</translation>
        </message>
        <message>
            <source>Too many arguments.</source>
            <translation>Sobram argumentos.</translation>
        </message>
        <message>
            <source>docs-cli [--json] COMMAND [ARGUMENTS]</source>
            <translation>docs-cli [--json] COMANDO [ARGUMENTOS]</translation>
        </message>
        <message>
            <source>The documents on your NAS from the command line, with the accounts of the Docs app.</source>
            <translation>Os documentos do seu NAS pela linha de comando, com as contas do app Docs.</translation>
        </message>
        <message>
            <source>Accounts:</source>
            <translation>Contas:</translation>
        </message>
        <message>
            <source>Files and folders:</source>
            <translation>Arquivos e pastas:</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>Opções:</translation>
        </message>
        <message>
            <source>Write listings and results as JSON, for programs</source>
            <translation>Escrever listas e resultados como JSON, para programas</translation>
        </message>
        <message>
            <source>Show this help, or a command's: docs-cli COMMAND --help</source>
            <translation>Mostrar esta ajuda, ou a de um comando: docs-cli COMANDO --help</translation>
        </message>
        <message>
            <source>Show the version</source>
            <translation>Mostrar a versão</translation>
        </message>
        <message>
            <source>Exit codes:</source>
            <translation>Códigos de saída:</translation>
        </message>
        <message>
            <source>done</source>
            <translation>feito</translation>
        </message>
        <message>
            <source>failed on this computer (a file, the secure storage, an odd answer)</source>
            <translation>falhou neste computador (um arquivo, o armazenamento seguro, uma resposta estranha)</translation>
        </message>
        <message>
            <source>wrong command line; nothing was sent</source>
            <translation>linha de comando errada; nada foi enviado</translation>
        </message>
        <message>
            <source>not signed in, or the session ended</source>
            <translation>nenhuma conta entrou, ou a sessão terminou</translation>
        </message>
        <message>
            <source>the NAS could not be reached</source>
            <translation>não foi possível chegar ao NAS</translation>
        </message>
        <message>
            <source>the NAS refused (password, permission, no such file…)</source>
            <translation>o NAS recusou (senha, permissão, arquivo inexistente…)</translation>
        </message>
        <message>
            <source>Lists the folders and files inside PATH as the Docs app sorts them: folders first, then by the order chosen in the app (name, kind, date or size).</source>
            <translation>Lista as pastas e os arquivos de CAMINHO como o app Docs os ordena: primeiro as pastas, depois pela ordem escolhida no app (nome, tipo, data ou tamanho).</translation>
        </message>
        <message>
            <source>Undo a change</source>
            <translation>Desfazer uma mudança</translation>
        </message>
        <message>
            <source>Reverts the change with that number, as the command that made the change printed it.</source>
            <translation>Desfaz a mudança com esse número, como o comando que a fez mostrou.</translation>
        </message>
        <message>
            <source>interrupted with Ctrl+C; nothing half-written is left</source>
            <translation>interrompido com Ctrl+C; nada fica escrito pela metade</translation>
        </message>
        <message>
            <source>SOURCE TARGET</source>
            <translation>ORIGEM DESTINO</translation>
        </message>
        <message>
            <source>Make a NAS folder the same as a local folder, or the other way round</source>
            <translation>Deixar uma pasta do NAS igual a uma local, ou o contrário</translation>
        </message>
        <message>
            <source>One of SOURCE and TARGET is a folder on this computer, the other a NAS folder (written nas:/PATH when it could be taken for a local path). Everything inside SOURCE goes to TARGET: a file is sent when TARGET lacks it or has it with another size or time, and folders are created as needed. A copy saved here takes the NAS file's time; a copy on the NAS is sent again only when the local file changed after it.
Uploads go through put's journal and downloads keep their part, so an interrupted sync goes on from where each file stopped. Names that can't exist on TARGET are left out and named. Nothing on TARGET is removed unless --delete is given.
Options:
  --dry-run      say what would be done, and change nothing
  --delete       also remove from TARGET what SOURCE lacks: on the NAS into its recycle bin, on this computer into the trash
  --transfers N  files sent at once (1 to 8, 2 by default)
With --json, one JSON object per line for each action, then a summary.</source>
            <translation>Um de ORIGEM e DESTINO é uma pasta deste computador e o outro uma pasta do NAS (escrita nas:/CAMINHO quando poderia ser tomada por um caminho local). Tudo o que há em ORIGEM vai para DESTINO: um arquivo é enviado quando falta em DESTINO ou está lá com outro tamanho ou outro horário, e as pastas são criadas quando precisa. Uma cópia salva aqui fica com o horário do arquivo do NAS; uma cópia no NAS só é enviada de novo quando o arquivo local mudou depois dela.
Os envios passam pelo diário do put e os downloads guardam sua parte, então uma sincronização interrompida continua de onde cada arquivo parou. Nomes que não podem existir em DESTINO ficam de fora e são informados. Nada é removido de DESTINO sem --delete.
Opções:
  --dry-run      dizer o que seria feito, sem mudar nada
  --delete       remover também de DESTINO o que ORIGEM não tem: no NAS para a lixeira dele, neste computador para a lixeira do sistema
  --transfers N  arquivos enviados ao mesmo tempo (de 1 a 8, 2 se não for dito)
Com --json, um objeto JSON por linha para cada ação e depois um resumo.</translation>
        </message>
        <message>
            <source>The command %1 takes no option %2.</source>
            <translation>O comando %1 não aceita a opção %2.</translation>
        </message>
    </context>
    <context>
        <name>OrdenBajar</name>
        <message>
            <source>There is no folder %1 on this computer.</source>
            <translation>Não existe a pasta %1 neste computador.</translation>
        </message>
        <message>
            <source>%1 is a file; a folder can't be saved there.</source>
            <translation>%1 é um arquivo; não dá para salvar uma pasta ali.</translation>
        </message>
        <message>
            <source>%1 is a folder; a file can't be saved over it.</source>
            <translation>%1 é uma pasta; não dá para salvar um arquivo por cima dela.</translation>
        </message>
        <message>
            <source>Couldn't write %1 on this computer.</source>
            <translation>Não foi possível escrever %1 neste computador.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %1 on this computer.</source>
            <translation>Não foi possível criar a pasta %1 neste computador.</translation>
        </message>
        <message numerus="yes">
            <source>Saved %1 (%n file(s))</source>
            <translation>
                <numerusform>Salvo em %1 (%n arquivo)</numerusform>
                <numerusform>Salvo em %1 (%n arquivos)</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved %1</source>
            <translation>Salvo em %1</translation>
        </message>
        <message>
            <source>Left out %1: the NAS lists it inside %2, which would never end.</source>
            <translation>%1 ficou de fora: o NAS o lista dentro de %2, e não terminaria nunca.</translation>
        </message>
        <message>
            <source>%1 is saved as %2: its name can't be used as it is on this computer.</source>
            <translation>%1 é salvo como %2: o nome dele não pode ser usado como está neste computador.</translation>
        </message>
    </context>
    <context>
        <name>OrdenSubir</name>
        <message>
            <source>There is no file or folder %1 on this computer.</source>
            <translation>Não existe o arquivo ou a pasta %1 neste computador.</translation>
        </message>
        <message>
            <source>Couldn't read %1.</source>
            <translation>Não foi possível ler %1.</translation>
        </message>
        <message>
            <source>The NAS didn't take it.</source>
            <translation>O NAS não o recebeu.</translation>
        </message>
        <message>
            <source>Left out %1: a name that starts with a dot can't be stored on the NAS.</source>
            <translation>%1 ficou de fora: um nome que começa com ponto não pode ser guardado no NAS.</translation>
        </message>
        <message>
            <source>%1 didn't upload: %2</source>
            <translation>%1 não foi enviado: %2</translation>
        </message>
        <message>
            <source>%1: resuming at %2 MiB</source>
            <translation>%1: continuando em %2 MiB</translation>
        </message>
    </context>
    <context>
        <name>OrdenesArchivos</name>
        <message>
            <source>household folder</source>
            <translation>pasta da casa</translation>
        </message>
        <message>
            <source>NAS space of %1</source>
            <translation>espaço de %1 no NAS</translation>
        </message>
        <message>
            <source>your NAS space</source>
            <translation>seu espaço no NAS</translation>
        </message>
        <message>
            <source>PATH</source>
            <translation>CAMINHO</translation>
        </message>
        <message>
            <source>NAME</source>
            <translation>NOME</translation>
        </message>
        <message>
            <source>KIND</source>
            <translation>TIPO</translation>
        </message>
        <message>
            <source>No places yet: ask whoever manages the household to share a folder with you.</source>
            <translation>Ainda não há lugares: peça a quem administra a casa para compartilhar uma pasta com você.</translation>
        </message>
        <message>
            <source>Name the new folder by its whole path, like /Familia/Recetas.</source>
            <translation>Indique a pasta nova pelo caminho completo, como /Familia/Recetas.</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>Criada: %1</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) deleted. Undo with: docs-cli undo %1</source>
            <translation>
                <numerusform>%n item apagado. Desfaça com: docs-cli undo %1</numerusform>
                <numerusform>%n itens apagados. Desfaça com: docs-cli undo %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) deleted.</source>
            <translation>
                <numerusform>%n item apagado.</numerusform>
                <numerusform>%n itens apagados.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 is not a change number; "rm" prints the number to give.</source>
            <translation>%1 não é um número de mudança; "rm" mostra o número a usar.</translation>
        </message>
        <message>
            <source>Change %1 undone.</source>
            <translation>Mudança %1 desfeita.</translation>
        </message>
        <message>
            <source>Undo with: docs-cli undo %1</source>
            <translation>Desfaça com: docs-cli undo %1</translation>
        </message>
    </context>
    <context>
        <name>OrdenesCuenta</name>
        <message>
            <source>No account is called %1. The accounts are listed by: docs-cli accounts</source>
            <translation>Nenhuma conta se chama %1. As contas são listadas por: docs-cli accounts</translation>
        </message>
        <message>
            <source>More than one account signs in as %1: name it by its id (%2).</source>
            <translation>Mais de uma conta entra como %1: indique-a pelo id (%2).</translation>
        </message>
        <message>
            <source>This NAS has no account yet: create the first one in the Docs app.</source>
            <translation>Este NAS ainda não tem contas: crie a primeira no app Docs.</translation>
        </message>
        <message>
            <source>Password for %1: </source>
            <translation>Senha de %1: </translation>
        </message>
        <message>
            <source>No password was given.</source>
            <translation>Nenhuma senha foi dada.</translation>
        </message>
        <message>
            <source>Signed in to %1 as %2. Account %3 is now the active one.</source>
            <translation>Você entrou em %1 como %2. A conta %3 agora é a ativa.</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>PERSON</source>
            <translation>PESSOA</translation>
        </message>
        <message>
            <source>NAS</source>
            <translation>NAS</translation>
        </message>
        <message>
            <source>ADDRESS</source>
            <translation>ENDEREÇO</translation>
        </message>
        <message>
            <source>SESSION</source>
            <translation>SESSÃO</translation>
        </message>
        <message>
            <source>open</source>
            <translation>aberta</translation>
        </message>
        <message>
            <source>ended</source>
            <translation>encerrada</translation>
        </message>
        <message>
            <source>No account is signed in on this computer. Sign in with: docs-cli login ADDRESS EMAIL</source>
            <translation>Nenhuma conta entrou neste computador. Entre com: docs-cli login ENDEREÇO E-MAIL</translation>
        </message>
        <message>
            <source>Account %1 (%2 on %3) is now the active one.</source>
            <translation>A conta %1 (%2 em %3) agora é a ativa.</translation>
        </message>
        <message>
            <source>Signed out of %1 on %2; the account is gone from this computer.</source>
            <translation>Você saiu de %1 em %2; a conta não está mais neste computador.</translation>
        </message>
    </context>
    <context>
        <name>OrdenSincronizar</name>
        <message>
            <source>--transfers takes a number from 1 to %1.</source>
            <translation>--transfers aceita um número de 1 a %1.</translation>
        </message>
        <message>
            <source>One of %1 and %2 must be a folder on this computer and the other a NAS folder; write the NAS one as nas:/PATH.</source>
            <translation>Um de %1 e %2 precisa ser uma pasta deste computador e o outro uma pasta do NAS; escreva a do NAS como nas:/CAMINHO.</translation>
        </message>
        <message>
            <source>There is no folder %1 on this computer.</source>
            <translation>Não há nenhuma pasta %1 neste computador.</translation>
        </message>
        <message>
            <source>%1 is a file; a folder can't be synced into it.</source>
            <translation>%1 é um arquivo; não dá para sincronizar uma pasta nele.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %1 on this computer.</source>
            <translation>Não foi possível criar a pasta %1 neste computador.</translation>
        </message>
    </context>
    <context>
        <name>Sincronia</name>
        <message>
            <source>Couldn't create the folder %1 on this computer.</source>
            <translation>Não foi possível criar a pasta %1 neste computador.</translation>
        </message>
        <message>
            <source>the NAS stores no names that start with a dot</source>
            <translation>o NAS não guarda nomes que começam com ponto</translation>
        </message>
        <message>
            <source>its name is too long for the NAS</source>
            <translation>o nome é longo demais para o NAS</translation>
        </message>
        <message>
            <source>its name is too long for this computer</source>
            <translation>o nome é longo demais para este computador</translation>
        </message>
        <message>
            <source>another entry of its folder would take the same place on this disk (the same name, or one that differs only in case where the disk takes both as one)</source>
            <translation>outra entrada da pasta ocuparia o mesmo lugar neste disco (o mesmo nome, ou um que difere só em maiúsculas onde o disco trata os dois como um só)</translation>
        </message>
        <message>
            <source>the NAS lists %1 inside %2, where it is not</source>
            <translation>o NAS lista %1 dentro de %2, onde não está</translation>
        </message>
        <message>
            <source>it is a link to a folder, which is not followed</source>
            <translation>é um atalho para uma pasta, que não é seguido</translation>
        </message>
        <message>
            <source>it is a file on one side and a folder on the other; --delete replaces it</source>
            <translation>é um arquivo de um lado e uma pasta do outro; --delete o substitui</translation>
        </message>
        <message>
            <source>its name can't be used on the NAS</source>
            <translation>o nome não pode ser usado no NAS</translation>
        </message>
        <message>
            <source>its name can't be used on this computer</source>
            <translation>o nome não pode ser usado neste computador</translation>
        </message>
        <message numerus="yes">
            <source>%1/%n file(s)</source>
            <translation>
                <numerusform>%1/%n arquivo</numerusform>
                <numerusform>%1/%n arquivos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n file(s) sent</source>
            <translation>
                <numerusform>%n arquivo enviado</numerusform>
                <numerusform>%n arquivos enviados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n folder(s) created</source>
            <translation>
                <numerusform>%n pasta criada</numerusform>
                <numerusform>%n pastas criadas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n deleted</source>
            <translation>
                <numerusform>%n removido</numerusform>
                <numerusform>%n removidos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n already the same</source>
            <translation>
                <numerusform>%n já igual</numerusform>
                <numerusform>%n já iguais</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Not synced (%n):</source>
            <translation>
                <numerusform>Não sincronizado (%n):</numerusform>
                <numerusform>Não sincronizados (%n):</numerusform>
            </translation>
        </message>
        <message>
            <source>Dry run, nothing was changed. It would be: %1.</source>
            <translation>Ensaio, nada foi mudado. Seria: %1.</translation>
        </message>
        <message>
            <source>Done in %1 s: %2.</source>
            <translation>Feito em %1 s: %2.</translation>
        </message>
        <message>
            <source>would create folder %1</source>
            <translation>criaria a pasta %1</translation>
        </message>
        <message>
            <source>created folder %1</source>
            <translation>pasta criada %1</translation>
        </message>
        <message>
            <source>would delete %1</source>
            <translation>removeria %1</translation>
        </message>
        <message>
            <source>deleted %1 (into the NAS recycle bin)</source>
            <translation>removido %1 (para a lixeira do NAS)</translation>
        </message>
        <message>
            <source>Couldn't move %1 to the trash; it was left as it is.</source>
            <translation>Não foi possível mandar %1 para a lixeira; ficou como estava.</translation>
        </message>
        <message>
            <source>moved %1 to the trash</source>
            <translation>%1 para a lixeira</translation>
        </message>
        <message>
            <source>would upload %1</source>
            <translation>enviaria %1</translation>
        </message>
        <message>
            <source>would download %1</source>
            <translation>baixaria %1</translation>
        </message>
        <message>
            <source>It changed while it was sent; it goes again on the next run.</source>
            <translation>Mudou enquanto era enviado; vai de novo na próxima vez.</translation>
        </message>
        <message>
            <source>uploaded %1</source>
            <translation>enviado %1</translation>
        </message>
        <message>
            <source>%1: resuming at %2 MiB</source>
            <translation>%1: continuando de %2 MiB</translation>
        </message>
        <message>
            <source>Couldn't write %1 on this computer.</source>
            <translation>Não foi possível gravar %1 neste computador.</translation>
        </message>
        <message>
            <source>downloaded %1</source>
            <translation>baixado %1</translation>
        </message>
        <message>
            <source>Left out %1: %2.</source>
            <translation>Ficou de fora %1: %2.</translation>
        </message>
        <message>
            <source>%1 didn't sync: %2</source>
            <translation>%1 não foi sincronizado: %2</translation>
        </message>
    </context>
</TS>
