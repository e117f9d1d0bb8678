// The letters' texts. The grandfather writes short and proud, in football words, and signs "Your
// grandfather"; the mother writes tender and practical, and signs "Mum". Each season-end version
// says only what is true of its own season: in division 1 there is nothing to go up to.
#include "story/letter_text.h"

namespace hfc {

// The three texts stand in the order the language number picks them: 0 English, 1 Portuguese, 2
// Spanish. The compiler joins neighbouring string pieces with nothing between them, so each piece
// that breaks between words carries its own trailing space; without it two words run together. The
// commas after the closing pieces are what separate the languages: drop one and two languages
// become a single text. There are no line breaks in the text, because the desk wraps it to the
// paper's width when it draws.
const Tri kTextoCarta1 = {
    "My dear son, your grandfather asked me to write this for him, because today his hands are too weak "
    "to hold a pen. He sends his congratulations, Mr President! When I told him you had said yes, he "
    "smiled for the whole afternoon. He trusts you, and only you, to rebuild {nome} the way he built "
    "it: one brick, one player, one match at a time. He wanted you to have the photo that comes with "
    "this letter, so that you remember him as he is on his good days. Look after yourself, eat "
    "properly, and call me after your first match. With all my love, Mum.",
    "Meu filho querido, seu avô me pediu para escrever por ele, porque hoje as mãos dele estão fracas "
    "demais para segurar a caneta. Ele manda os parabéns, senhor presidente! Quando contei que você "
    "tinha aceitado, ele passou a tarde inteira sorrindo. Ele confia em você, e só em você, para "
    "reconstruir o {nome} do jeito que ele o construiu: um tijolo, um jogador, um jogo de cada vez. Ele "
    "quis que você ficasse com a foto que vai junto com esta carta, para se lembrar dele como ele é nos "
    "dias bons. Se cuide, coma direito e me ligue depois do primeiro jogo. Com todo o meu amor, mamãe.",
    "Mi querido hijo: tu abuelo me ha pedido que te escriba por él, porque hoy tiene las manos "
    "demasiado débiles para sostener la pluma. Te manda su enhorabuena, ¡señor presidente! Cuando le "
    "conté que habías aceptado, se pasó la tarde entera sonriendo. Confía en ti, y solo en ti, para "
    "reconstruir el {nome} como él lo levantó: ladrillo a ladrillo, jugador a jugador, partido a "
    "partido. Quería que tuvieras la foto que va con esta carta, para que lo recuerdes como es en sus "
    "días buenos. Cuídate, come bien y llámame después de tu primer partido. Con todo mi cariño, mamá.",
};

// This letter speaks of the first win, so it has a single version and never depends on how a
// season ends. It prepares letter 3: the operation announced here is the one that all six versions
// there report as gone well, and the promise to be back on his feet by the end of the season is
// what the coma in that letter answers. Change the illness here and those versions must change
// with it. It names no club and mentions no enclosed picture, so it holds no mark.
const Tri kTextoCarta2 = {
    "My boy, forgive the shaky handwriting: this pen and I are not the friends we used to be. Your "
    "mother read me the result twice, because I wanted to hear it again. Our first win! Enjoy it "
    "tonight and get back to work tomorrow, because it is only the first of many. Soon the doctors are "
    "going to operate on me, and while I recover they will keep me away from everything, even the club, "
    "so I will not be able to follow your matches for a while. Do not worry about me. Keep the dressing "
    "room together and the fans singing. I hope to be back on my feet by the end of the season, so that "
    "you can tell me everything in person. Your grandfather.",
    "Meu neto, desculpe a letra tremida: esta caneta e eu já não somos os amigos de antigamente. Sua "
    "mãe leu o resultado para mim duas vezes, porque eu quis ouvir de novo. Nossa primeira vitória! "
    "Comemore hoje e amanhã volte ao trabalho, porque ela é só a primeira de muitas. Daqui a pouco os "
    "médicos vão me operar e, enquanto eu me recupero, vão me deixar longe de tudo, até do clube, então "
    "vou ficar um tempo sem acompanhar os seus jogos. Não se preocupe comigo. Mantenha o vestiário unido "
    "e a torcida cantando. Espero estar de pé até o fim da temporada, para você me contar tudo "
    "pessoalmente. Seu avô.",
    "Querido nieto: perdona la letra temblorosa, que esta pluma y yo ya no somos tan amigos como antes. "
    "Tu madre me leyó el resultado dos veces, porque quería oírlo otra vez. ¡Nuestra primera victoria! "
    "Disfrútala esta noche y mañana vuelve al trabajo, que es solo la primera de muchas. Dentro de poco "
    "los médicos me van a operar y, mientras me recupero, me tendrán apartado de todo, hasta del club, "
    "así que durante un tiempo no podré seguir tus partidos. No te preocupes por mí. Mantén unido el "
    "vestuario y a la afición cantando. Espero estar de pie para el final de la temporada, y que me lo "
    "cuentes todo en persona. Tu abuelo.",
};

// Rows are letters 3 to 6, columns the six season results, in the order ganhou, subiu, nada,
// ganhouCOPA, subiuCOPA, nadaCOPA. textoCarta() reaches a text by position alone, so that column
// order must match the numbers of Variante; the notes beside the entries are not checked by
// anything. Swapping two entries still compiles and shows the wrong season. The doubled braces are
// one pair for std::array and one for the plain array inside it. The desk picks its picture by
// letter number and not by version, so all six texts of a row must fit the same picture.
const std::array<std::array<Tri, kVariantes>, kCartasDeTemporada> kTextoCartaTemporada = {{
    // Letter 3: the first season in division 4 is over; the operation went well.
    // Nobody goes down from division 4, so a season without promotion means staying there.
    {{
        // ganhou
        {"My boy, the operation went well, and I have woken up from a coma. The doctors say I slept for "
         "weeks; I say I was saving my strength for good news. And what news: champions of the fourth "
         "division! A trophy in our cabinet again, and next season we play in the third. When your "
         "mother told me, I laughed so hard that the nurse came running. The photo is from this "
         "morning. She says I look ten years younger. She is lying, but I like her. Your grandfather.",
         "Meu neto, a cirurgia deu certo e eu acordei do coma. Os médicos dizem que dormi semanas; eu "
         "digo que estava guardando forças para uma boa notícia. E que notícia: campeões da quarta "
         "divisão! Um troféu de novo na nossa galeria, e na próxima temporada jogamos a "
         "terceira. Quando sua mãe me contou, ri tanto que a enfermeira veio correndo. A foto é de hoje "
         "de manhã. Ela diz que pareço dez anos mais novo. É mentira, mas eu gosto dela. Seu avô.",
         "Querido nieto: la operación salió bien y ya he despertado del coma. Los médicos dicen que dormí "
         "semanas; yo digo que estaba guardando fuerzas para una buena noticia. Y qué noticia: "
         "¡campeones de cuarta división! Otra vez un trofeo en nuestras vitrinas, y la próxima temporada "
         "jugamos en tercera. Cuando me lo contó tu madre, me reí tanto que vino corriendo la "
         "enfermera. La foto es de esta mañana. Dice que parezco diez años más joven. Miente, pero me "
         "cae bien. Tu abuelo."},
        // subiu
        {"My boy, the operation went well, and I have woken up from a coma. The first thing I asked for "
         "was not water but the league table. Second place, and we are going up! Next season we play in "
         "the third division. The title slipped away by a whisker, but promotion was what mattered, and "
         "you won it in your very first season. The photo is from this morning: a nurse took it so that "
         "you could see the old man is still in one piece. Your grandfather.",
         "Meu neto, a cirurgia deu certo e eu acordei do coma. A primeira coisa que pedi não foi água, "
         "foi a tabela do campeonato. Segundo lugar, e subimos! Na próxima temporada jogamos a terceira "
         "divisão. O título escapou por um triz, mas o que importava era o acesso, e você conseguiu logo "
         "na sua primeira temporada. A foto é de hoje de manhã: uma enfermeira tirou para você ver que o "
         "velho continua inteiro. Seu avô.",
         "Querido nieto: la operación salió bien y ya he despertado del coma. Lo primero que pedí no fue "
         "agua, sino la clasificación. ¡Segundos, y subimos! La próxima temporada jugamos en tercera "
         "división. El título se nos escapó por un pelo, pero lo importante era el ascenso, y lo has "
         "logrado en tu primera temporada. La foto es de esta mañana: me la hizo una enfermera para que "
         "veas que el viejo sigue entero. Tu abuelo."},
        // nada
        {"My boy, the operation went well, and I have woken up from a coma. Your mother has told me "
         "about the season: we stay in the fourth division for another year. Do not hang your head. In "
         "my first season as president we finished so far down the table that we needed a ladder to see "
         "the others, and the club was still standing the next morning. A team is built slowly, like a "
         "house. Keep the players who gave everything and try again. The photo is from this morning, so "
         "you can see I am still in one piece. Your grandfather.",
         "Meu neto, a cirurgia deu certo e eu acordei do coma. Sua mãe me contou da temporada: ficamos "
         "mais um ano na quarta divisão. Não fique de cabeça baixa. Na minha primeira temporada como "
         "presidente terminamos tão lá embaixo na tabela que precisávamos de uma escada para ver os "
         "outros, e no dia seguinte o clube continuava de pé. Um time se constrói devagar, como uma "
         "casa. Fique com os jogadores que deram tudo e tente de novo. A foto é de hoje de manhã, para "
         "você ver que continuo inteiro. Seu avô.",
         "Querido nieto: la operación salió bien y ya he despertado del coma. Tu madre me ha contado cómo "
         "fue la temporada: seguimos un año más en cuarta división. No agaches la cabeza. En mi primera "
         "temporada como presidente acabamos tan abajo en la tabla que necesitábamos una escalera para "
         "ver a los demás, y al día siguiente el club seguía en pie. Un equipo se construye despacio, "
         "como una casa. Quédate con los jugadores que lo dieron todo y vuelve a intentarlo. La foto es "
         "de esta mañana, para que veas que sigo entero. Tu abuelo."},
        // ganhouCOPA
        {"My boy, the operation went well, and I have woken up from a coma. Just as well, because I "
         "would never have forgiven myself for sleeping through this: champions of the fourth division, "
         "promoted to the third, and the cup in our cabinet as well! Your mother had to read it to me "
         "three times. The nurses wanted to know why the old man in bed four was crying, and I told them "
         "it was the soup. The photo is from this morning: that is the face of a happy grandfather. Your "
         "grandfather.",
         "Meu neto, a cirurgia deu certo e eu acordei do coma. Ainda bem, porque eu nunca me perdoaria se "
         "tivesse dormido durante tudo isso: campeões da quarta divisão, acesso para a terceira e ainda a "
         "taça na nossa galeria! Sua mãe teve que ler para mim três vezes. As enfermeiras "
         "quiseram saber por que o velhinho do leito quatro estava chorando, e eu disse que era a sopa. A "
         "foto é de hoje de manhã: essa é a cara de um avô feliz. Seu avô.",
         "Querido nieto: la operación salió bien y ya he despertado del coma. Menos mal, porque nunca me "
         "habría perdonado perderme todo esto dormido: ¡campeones de cuarta división, ascenso a tercera y "
         "encima la copa en nuestras vitrinas! Tu madre me lo tuvo que leer tres veces. Las enfermeras "
         "querían saber por qué lloraba el viejo de la cama cuatro, y les dije que era por la sopa. La "
         "foto es de esta mañana: esa es la cara de un abuelo feliz. Tu abuelo."},
        // subiuCOPA
        {"My boy, the operation went well, and I have woken up from a coma. Second place, promotion to "
         "the third division, and the cup in our cabinet! I made your mother read it all to me twice, "
         "slowly, like a bedtime story. The doctors want me calm, so I am pretending to be calm, but "
         "under this blanket I am celebrating every goal. Keep going like this and nobody will stop us. "
         "The photo is from this morning: that is the face of a happy grandfather. Your grandfather.",
         "Meu neto, a cirurgia deu certo e eu acordei do coma. Segundo lugar, acesso para a terceira "
         "divisão e a taça na nossa galeria! Fiz sua mãe ler tudo para mim duas vezes, devagar, "
         "como uma história de ninar. Os médicos querem que eu fique calmo, então estou fingindo, mas "
         "debaixo deste cobertor estou comemorando cada gol. Continue assim e ninguém vai nos segurar. A "
         "foto é de hoje de manhã: essa é a cara de um avô feliz. Seu avô.",
         "Querido nieto: la operación salió bien y ya he despertado del coma. ¡Segundos, ascenso a "
         "tercera y la copa en nuestras vitrinas! Hice que tu madre me lo leyera todo dos veces, despacito, "
         "como un cuento antes de dormir. Los médicos me quieren tranquilo, así que hago como que lo "
         "estoy, pero debajo de esta manta celebro cada gol. Sigue así y no nos para nadie. La foto es de "
         "esta mañana: esa es la cara de un abuelo feliz. Tu abuelo."},
        // nadaCOPA
        {"My boy, the operation went well, and I have woken up from a coma. We did not go up, and we will "
         "spend another season in the fourth division, but we have the cup! A trophy is a trophy, and "
         "that one will shine in our cabinet for years. It tells me the team can beat anyone on its day; "
         "now it must learn to do it every week. The photo is from this morning: the nurse says I have "
         "not stopped smiling since I heard. Your grandfather.",
         "Meu neto, a cirurgia deu certo e eu acordei do coma. Não subimos, e vamos passar mais uma "
         "temporada na quarta divisão, mas a taça é nossa! Troféu é troféu, e esse vai brilhar na nossa "
         "galeria por muitos anos. Ele mostra que o time pode vencer qualquer um num dia bom; agora precisa "
         "aprender a fazer isso toda semana. A foto é de hoje de manhã: a enfermeira diz que não parei de "
         "sorrir desde que soube. Seu avô.",
         "Querido nieto: la operación salió bien y ya he despertado del coma. No subimos, y pasaremos otra "
         "temporada en cuarta división, ¡pero la copa es nuestra! Un trofeo es un trofeo, y ese brillará "
         "en nuestras vitrinas durante años. Demuestra que el equipo puede ganar a cualquiera en un buen "
         "día; ahora tiene que aprender a hacerlo cada semana. La foto es de esta mañana: la enfermera "
         "dice que no he dejado de sonreír desde que me enteré. Tu abuelo."},
    }},
    // Letter 4: division 3 is over; he writes late from his recovery. A season without promotion
    // may have ended in the bottom two, so its versions never say where the club plays next.
    {{
        // ganhou
        {"My boy, champions of the third division, and up to the second! I shouted so loudly that the "
         "whole ward now knows the name of our club. Forgive me for writing so late. They keep me busier "
         "than any of your players: exercises in the morning, walks up and down the corridor in the "
         "afternoon, and a soup that would make a referee cry. I want to go home, and the doctor says I "
         "have to earn it, so I am training like a youngster. Give the squad a hug from me, and a day "
         "off. They have earned it too. Your grandfather.",
         "Meu neto, campeões da terceira divisão e acesso para a segunda! Gritei tão alto que o andar "
         "inteiro agora sabe o nome do nosso clube. Desculpe a demora para escrever. Aqui me mantêm mais "
         "ocupado que qualquer jogador seu: exercícios de manhã, caminhadas pelo corredor à tarde e uma "
         "sopa de fazer juiz chorar. Quero voltar para casa, e o médico diz que preciso merecer, então "
         "estou treinando feito um garoto. Dê um abraço no elenco por mim, e uma folga. Eles também "
         "merecem. Seu avô.",
         "Querido nieto: ¡campeones de tercera división y ascenso a segunda! Grité tanto que ahora toda "
         "la planta sabe cómo se llama nuestro club. Perdona que te escriba tan tarde. Aquí me tienen más "
         "ocupado que a cualquiera de tus jugadores: ejercicios por la mañana, paseos por el pasillo por "
         "la tarde y una sopa que haría llorar a un árbitro. Quiero volver a casa, y el médico dice que "
         "tengo que ganármelo, así que entreno como un chaval. Dale un abrazo de mi parte a la plantilla, "
         "y un día libre. Ellos también se lo han ganado. Tu abuelo."},
        // subiu
        {"My boy, second place and promotion to the second division! That is two divisions above where "
         "I left the club, and I keep saying it out loud so that I believe it. Forgive me for writing so "
         "late. The physiotherapist has me walking the corridor with a frame, and every morning I add "
         "one more lap, the way you add one more win. I want to go home so badly that I have started "
         "packing my bag, although the doctor has not said yes yet. Tell the team their old president is "
         "proud of them. Your grandfather.",
         "Meu neto, segundo lugar e acesso para a segunda divisão! São duas divisões acima de onde deixei "
         "o clube, e fico repetindo em voz alta para acreditar. Desculpe a demora para escrever. O "
         "fisioterapeuta me faz andar pelo corredor com um andador, e toda manhã eu acrescento uma volta, "
         "do jeito que você acrescenta uma vitória. Quero tanto voltar para casa que já comecei a arrumar "
         "a mala, embora o médico ainda não tenha dito que sim. Diga ao time que o velho presidente tem "
         "orgulho deles. Seu avô.",
         "Querido nieto: ¡segundos y ascenso a segunda división! Son dos divisiones por encima de donde "
         "dejé el club, y lo repito en voz alta para creérmelo. Perdona que te escriba tan tarde. El "
         "fisioterapeuta me hace recorrer el pasillo con un andador, y cada mañana añado una vuelta más, "
         "igual que tú añades una victoria. Tengo tantas ganas de volver a casa que ya he empezado a "
         "hacer la maleta, aunque el médico todavía no ha dicho que sí. Dile al equipo que su viejo "
         "presidente está orgulloso de ellos. Tu abuelo."},
        // nada
        {"My boy, your mother tells me the season did not go the way we wanted. Do not let it weigh on "
         "you. Football owes nobody anything, but sooner or later it pays back those who keep working. I "
         "know, because I am learning the same lesson here. Forgive me for writing so late: my days are "
         "all exercises and corridors, and some evenings I am too tired to hold the pen. I want to go "
         "home, and I will get there, one step at a time. You will get there too. Look at the squad with "
         "a cool head, keep the brave ones and try again. Your grandfather.",
         "Meu neto, sua mãe me contou que a temporada não saiu como a gente queria. Não deixe isso pesar "
         "nos seus ombros. O futebol não deve nada a ninguém, mas cedo ou tarde recompensa quem continua "
         "trabalhando. Eu sei, porque estou aprendendo a mesma lição aqui. Desculpe a demora para "
         "escrever: meus dias são só exercícios e corredores, e em algumas noites estou cansado demais "
         "para segurar a caneta. Quero voltar para casa e vou chegar lá, um passo de cada vez. Você "
         "também vai. Olhe o elenco com a cabeça fria, fique com os corajosos e tente de novo. Seu avô.",
         "Querido nieto: tu madre me cuenta que la temporada no salió como queríamos. No dejes que te "
         "pese. El fútbol no le debe nada a nadie, pero tarde o temprano recompensa a quien sigue "
         "trabajando. Lo sé porque aquí estoy aprendiendo la misma lección. Perdona que te escriba tan "
         "tarde: mis días son todo ejercicios y pasillos, y algunas noches estoy demasiado cansado para "
         "sostener la pluma. Quiero volver a casa y lo conseguiré, paso a paso. Tú también lo "
         "conseguirás. Mira la plantilla con la cabeza fría, quédate con los valientes y vuelve a "
         "intentarlo. Tu abuelo."},
        // ganhouCOPA
        {"My boy, the third division title, promotion and the cup! When your mother read me the news, I "
         "made her show me the newspaper, because I thought she was only trying to cheer me up. Forgive "
         "me for writing so late. I have worked at my recovery harder than I ever worked at anything: "
         "exercises, walks, and pills of every colour. I want to go home, and then to the ground, to look "
         "at both trophies for a whole afternoon. Tell the players that an old man in a hospital bed "
         "raised his arms for every one of their goals. Your grandfather.",
         "Meu neto, título da terceira divisão, acesso e a taça! Quando sua mãe leu a notícia, pedi para "
         "ver o jornal, porque achei que ela só queria me animar. Desculpe a demora para escrever. Estou "
         "me dedicando à recuperação como nunca me dediquei a nada: exercícios, caminhadas e comprimidos "
         "de todas as cores. Quero voltar para casa e depois ir ao estádio, para olhar os dois troféus "
         "uma tarde inteira. Diga aos jogadores que um velho numa cama de hospital levantou os braços em "
         "cada gol deles. Seu avô.",
         "Querido nieto: ¡el título de tercera, el ascenso y la copa! Cuando tu madre me leyó la noticia, "
         "le pedí que me enseñara el periódico, porque pensé que solo quería animarme. Perdona que te "
         "escriba tan tarde. Me estoy dedicando a recuperarme como nunca me dediqué a nada: ejercicios, "
         "paseos y pastillas de todos los colores. Quiero volver a casa y luego ir al estadio para mirar "
         "los dos trofeos una tarde entera. Diles a los jugadores que un viejo en una cama de hospital "
         "levantó los brazos con cada uno de sus goles. Tu abuelo."},
        // subiuCOPA
        {"My boy, promotion to the second division, and the cup on top of it! Second place in the league, "
         "first place in my heart. Forgive me for writing so late. The doctors have me on a programme "
         "that would wear out a centre forward: stretches before breakfast, stairs after lunch, and no "
         "salt at all, which is the hardest part. I am doing every bit of it, because I want to go home "
         "and see that cup with my own eyes. Hug the team for me, and tell the captain that one day I "
         "want to lift it myself. Your grandfather.",
         "Meu neto, acesso para a segunda divisão e a taça de quebra! Segundo lugar no campeonato, "
         "primeiro lugar no meu coração. Desculpe a demora para escrever. Os médicos me puseram numa "
         "rotina de cansar centroavante: alongamento antes do café, escada depois do almoço e nada de "
         "sal, que é a pior parte. Estou fazendo tudo, porque quero voltar para casa e ver essa taça com "
         "os meus próprios olhos. Dê um abraço no time por mim e diga ao capitão que um dia eu mesmo "
         "quero levantá-la. Seu avô.",
         "Querido nieto: ¡ascenso a segunda división y, de propina, la copa! Segundos en la liga, primeros "
         "en mi corazón. Perdona que te escriba tan tarde. Los médicos me tienen con un plan que agotaría "
         "a un delantero centro: estiramientos antes del desayuno, escaleras después de comer y nada de "
         "sal, que es lo peor. Lo hago todo, porque quiero volver a casa y ver esa copa con mis propios "
         "ojos. Abraza al equipo de mi parte y dile al capitán que algún día quiero levantarla yo mismo. "
         "Tu abuelo."},
        // nadaCOPA
        {"My boy, we did not go up this time, but the cup is ours, and nobody can take that away from us! "
         "The league fell short of what we wished for; the cup shows what this team can be. Forgive me "
         "for writing so late. I spend my days learning to walk without help again, and in the evenings "
         "I fall asleep before the news. I want to go home, and every step down that corridor brings me "
         "closer. Do the same with the club: one step, and then another. Your grandfather.",
         "Meu neto, desta vez não subimos, mas a taça é nossa, e isso ninguém tira da gente! O campeonato "
         "ficou abaixo do que queríamos; a taça mostra o que esse time pode ser. Desculpe a demora para "
         "escrever. Passo os dias reaprendendo a andar sem ajuda, e à noite pego no sono antes do jornal. "
         "Quero voltar para casa, e cada passo naquele corredor me deixa mais perto. Faça o mesmo com o "
         "clube: um passo, depois outro. Seu avô.",
         "Querido nieto: esta vez no subimos, pero la copa es nuestra, ¡y eso no nos lo quita nadie! La "
         "liga se quedó por debajo de lo que queríamos; la copa demuestra lo que puede llegar a ser este "
         "equipo. Perdona que te escriba tan tarde. Paso los días aprendiendo otra vez a andar sin ayuda, "
         "y por las noches me duermo antes del telediario. Quiero volver a casa, y cada paso por ese "
         "pasillo me acerca un poco más. Haz lo mismo con el club: un paso y luego otro. Tu abuelo."},
    }},
    // Letter 5: division 2 is over; the club is put in the grandson's name and the deed enclosed.
    {{
        // ganhou
        {"My boy, one more trophy for our cabinet: champions of the second division, and next season we "
         "play in the first, among the best clubs in the country! Calling you to be president was the "
         "best decision of my life. So this week a lawyer came to see me, and I put the club in your "
         "name. The deed comes with this letter. On paper the club is yours now; in my heart it has been "
         "yours for a long time. Keep it somewhere safe, and keep winning. Your grandfather.",
         "Meu neto, mais um troféu para a nossa galeria: campeões da segunda divisão, e na próxima temporada "
         "jogamos a primeira, entre os maiores clubes do país! Chamar você para ser presidente foi a "
         "melhor decisão da minha vida. Por isso, esta semana um advogado veio me ver e eu passei o clube "
         "para o seu nome. A escritura vai junto com esta carta. No papel, o clube agora é seu; no meu "
         "coração, já é seu há muito tempo. Guarde-a bem e continue vencendo. Seu avô.",
         "Querido nieto: ¡un trofeo más para nuestras vitrinas! Campeones de segunda división, y la "
         "próxima temporada jugamos en primera, entre los mejores clubes del país. Llamarte para ser "
         "presidente fue la mejor decisión de mi vida. Por eso, esta semana vino a verme un abogado y "
         "puse el club a tu nombre. La escritura va con esta carta. Sobre el papel, el club ya es tuyo; "
         "en mi corazón lo es desde hace mucho. Guárdala bien y sigue ganando. Tu abuelo."},
        // subiu
        {"My boy, another promotion! Second place, and next season we play in the first division. I never "
         "thought I would write those words again. Calling you to be president was the best decision of "
         "my life, and I wanted to make it official. This week a lawyer came to see me, and I put the "
         "club in your name. The deed comes with this letter. Read it slowly: it is the most beautiful "
         "thing I have ever signed. Your grandfather.",
         "Meu neto, mais um acesso! Segundo lugar, e na próxima temporada jogamos a primeira divisão. "
         "Nunca pensei que escreveria essas palavras de novo. Chamar você para ser presidente foi a "
         "melhor decisão da minha vida, e eu quis deixar isso oficial. Esta semana um advogado veio me "
         "ver e eu passei o clube para o seu nome. A escritura vai junto com esta carta. Leia com calma: "
         "é a coisa mais bonita que já assinei. Seu avô.",
         "Querido nieto: ¡otro ascenso! Segundos, y la próxima temporada jugamos en primera división. "
         "Nunca pensé que volvería a escribir estas palabras. Llamarte para ser presidente fue la mejor "
         "decisión de mi vida, y quise hacerlo oficial. Esta semana vino a verme un abogado y puse el "
         "club a tu nombre. La escritura va con esta carta. Léela despacio: es lo más bonito que he "
         "firmado nunca. Tu abuelo."},
        // nada
        {"My boy, I know this was not our best season, and I know it hurts. Let me tell you something that "
         "matters more than any table. Calling you to be president was the best decision of my life, and "
         "one hard year does not change that. So this week a lawyer came to see me, and I put the club "
         "in your name. The deed comes with this letter. I trust you with the club in the good years and "
         "in the bad ones, and this is how I show it. Your grandfather.",
         "Meu neto, eu sei que esta não foi a nossa melhor temporada, e sei que dói. Deixa eu te contar "
         "uma coisa que vale mais do que qualquer tabela. Chamar você para ser presidente foi a melhor "
         "decisão da minha vida, e um ano difícil não muda isso. Por isso, esta semana um advogado veio "
         "me ver e eu passei o clube para o seu nome. A escritura vai junto com esta carta. Confio o "
         "clube a você nos anos bons e nos ruins, e é assim que eu mostro. Seu avô.",
         "Querido nieto: sé que esta no ha sido nuestra mejor temporada, y sé que duele. Déjame decirte "
         "algo que vale más que cualquier clasificación. Llamarte para ser presidente fue la mejor "
         "decisión de mi vida, y un año difícil no cambia eso. Por eso, esta semana vino a verme un "
         "abogado y puse el club a tu nombre. La escritura va con esta carta. Te confío el club en los "
         "años buenos y en los malos, y esta es mi manera de demostrarlo. Tu abuelo."},
        // ganhouCOPA
        {"My boy, two more trophies for our cabinet: the second division title and the cup! And next "
         "season, the first division. Calling you to be president was the best decision of my life, and "
         "you keep proving it. So this week a lawyer came to see me, and I put the club in your name. "
         "The deed comes with this letter. My hand shook when I signed it, but not from illness. It was "
         "pride. Your grandfather.",
         "Meu neto, mais dois troféus para a nossa galeria: o título da segunda divisão e a taça! E na "
         "próxima temporada, a primeira divisão. Chamar você para ser presidente foi a melhor decisão da "
         "minha vida, e você não para de provar isso. Por isso, esta semana um advogado veio me ver e eu "
         "passei o clube para o seu nome. A escritura vai junto com esta carta. Minha mão tremeu quando "
         "assinei, mas não foi da doença. Foi orgulho. Seu avô.",
         "Querido nieto: ¡dos trofeos más para nuestras vitrinas, el título de segunda y la copa! Y la "
         "próxima temporada, primera división. Llamarte para ser presidente fue la mejor decisión de mi "
         "vida, y no dejas de demostrarlo. Por eso, esta semana vino a verme un abogado y puse el club a "
         "tu nombre. La escritura va con esta carta. Me tembló la mano al firmarla, pero no fue por la "
         "enfermedad. Fue de orgullo. Tu abuelo."},
        // subiuCOPA
        {"My boy, another promotion and another trophy: second place, the cup, and next season the first "
         "division! Calling you to be president was the best decision of my life. I tell the nurses so "
         "every day, and now I have told a lawyer too: this week I put the club in your name. The deed "
         "comes with this letter. Frame it if you like, but never put the cup behind glass. Cups are for "
         "lifting. Your grandfather.",
         "Meu neto, mais um acesso e mais um troféu: segundo lugar, a taça e, na próxima temporada, a "
         "primeira divisão! Chamar você para ser presidente foi a melhor decisão da minha vida. Digo isso "
         "às enfermeiras todo dia, e agora disse a um advogado também: esta semana passei o clube para o "
         "seu nome. A escritura vai junto com esta carta. Pode emoldurá-la, se quiser, mas nunca deixe a "
         "taça atrás de um vidro. Taça é para levantar. Seu avô.",
         "Querido nieto: ¡otro ascenso y otro trofeo! Segundos, la copa y, la próxima temporada, primera "
         "división. Llamarte para ser presidente fue la mejor decisión de mi vida. Se lo digo a las "
         "enfermeras cada día, y ahora se lo he dicho también a un abogado: esta semana puse el club a tu "
         "nombre. La escritura va con esta carta. Enmárcala si quieres, pero no encierres nunca la copa "
         "tras un cristal. Las copas son para levantarlas. Tu abuelo."},
        // nadaCOPA
        {"My boy, one more trophy for our cabinet: the cup is ours! The league was not our best, but a "
         "club that wins cups is a club that is alive. Calling you to be president was the best decision "
         "of my life. So this week a lawyer came to see me, and I put the club in your name. The deed "
         "comes with this letter. Keep it safe. I feel lighter already. Your grandfather.",
         "Meu neto, mais um troféu para a nossa galeria: a taça é nossa! O campeonato não foi o nosso "
         "melhor, mas clube que ganha taça é clube vivo. Chamar você para ser presidente foi a melhor "
         "decisão da minha vida. Por isso, esta semana um advogado veio me ver e eu passei o clube para o "
         "seu nome. A escritura vai junto com esta carta. Guarde-a bem. Já me sinto mais leve. Seu avô.",
         "Querido nieto: ¡un trofeo más para nuestras vitrinas, la copa es nuestra! La liga no fue la "
         "mejor, pero un club que gana copas es un club vivo. Llamarte para ser presidente fue la mejor "
         "decisión de mi vida. Por eso, esta semana vino a verme un abogado y puse el club a tu nombre. "
         "La escritura va con esta carta. Guárdala bien. Ya me siento más ligero. Tu abuelo."},
    }},
    // Letter 6: division 1 is over and he watched from the stand. Nobody goes up from here: second
    // place is a title just missed, and a poor season may have ended in the bottom two.
    {{
        // ganhou
        {"My boy, the doctor finally let me out, and I was there, at your side in our stadium, on the day "
         "we won the title. Champions of the first division! Did you hear me singing? The whole stand "
         "did. Your mother took the photo that comes with this letter; I have never seen myself look so "
         "young. The club is close to the top again, closer than it has been in many years. Whatever "
         "comes next, I was there to see this. Your grandfather.",
         "Meu neto, o médico finalmente me liberou, e eu estava lá, ao seu lado no nosso estádio, no dia "
         "em que ganhamos o título. Campeões da primeira divisão! Você me ouviu cantando? A arquibancada "
         "inteira ouviu. Sua mãe tirou a foto que vai junto com esta carta; nunca me vi tão jovem. O "
         "clube está perto do topo outra vez, mais perto do que esteve em muitos anos. Aconteça o que "
         "acontecer, eu estive lá para ver isso. Seu avô.",
         "Querido nieto: el médico por fin me dejó salir, y estuve allí, a tu lado en nuestro estadio, el "
         "día que ganamos el título. ¡Campeones de primera división! ¿Me oíste cantar? Toda la grada me "
         "oyó. Tu madre hizo la foto que va con esta carta; nunca me había visto tan joven. El club "
         "vuelve a estar cerca de lo más alto, más cerca que en muchos años. Pase lo que pase, yo estuve "
         "allí para verlo. Tu abuelo."},
        // subiu
        {"My boy, the doctor let me out for the last match of the season, and I watched it at your side in "
         "our stadium. Second in the first division! The title escaped us by a whisker, and I know that "
         "stings, but listen to an old man: second among the best clubs in the country is no small thing. "
         "Your mother took the photo that comes with this letter. Look at us. The club is close to the "
         "top again, and next time luck will be on our side. Your grandfather.",
         "Meu neto, o médico me liberou para o último jogo da temporada, e eu assisti ao seu lado no nosso "
         "estádio. Vice-campeões da primeira divisão! O título escapou por um triz, e eu sei que isso "
         "dói, mas escute um velho: ser o segundo entre os maiores clubes do país não é pouca coisa. Sua "
         "mãe tirou a foto que vai junto com esta carta. Olhe para nós. O clube está perto do topo outra "
         "vez, e da próxima vez a sorte vai estar do nosso lado. Seu avô.",
         "Querido nieto: el médico me dejó salir para el último partido de la temporada, y lo vi a tu lado "
         "en nuestro estadio. ¡Subcampeones de primera división! El título se nos escapó por un pelo, y "
         "sé que escuece, pero escucha a un viejo: ser segundo entre los mejores clubes del país no es "
         "poca cosa. Tu madre hizo la foto que va con esta carta. Míranos. El club vuelve a estar cerca de "
         "lo más alto, y la próxima vez la suerte estará de nuestro lado. Tu abuelo."},
        // nada
        {"My boy, the doctor let me out for the last match of the season, and I watched it at your side in "
         "our stadium. The league did not smile on us this year, and I saw in your face how much the "
         "table hurts. But remember where we started: in the fourth division. This season we played "
         "against the biggest clubs in the country. Your mother took the photo that comes with this "
         "letter. The club is close to the top again, and one hard year will not change that. Your "
         "grandfather.",
         "Meu neto, o médico me liberou para o último jogo da temporada, e eu assisti ao seu lado no nosso "
         "estádio. O campeonato não sorriu para nós este ano, e vi no seu rosto o quanto a tabela dói. "
         "Mas lembre de onde começamos: na quarta divisão. Nesta temporada jogamos contra os maiores "
         "clubes do país. Sua mãe tirou a foto que vai junto com esta carta. O clube está perto do topo "
         "outra vez, e um ano difícil não muda isso. Seu avô.",
         "Querido nieto: el médico me dejó salir para el último partido de la temporada, y lo vi a tu lado "
         "en nuestro estadio. La liga no nos sonrió este año, y vi en tu cara cuánto duele la "
         "clasificación. Pero recuerda de dónde partimos: de la cuarta división. Esta temporada hemos "
         "jugado contra los clubes más grandes del país. Tu madre hizo la foto que va con esta carta. El "
         "club vuelve a estar cerca de lo más alto, y un año difícil no lo cambia. Tu abuelo."},
        // ganhouCOPA
        {"My boy, the doctor let me out for the cup final, and I watched it at your side in the stadium. "
         "We won it, and we are champions of the first division as well! When the captain lifted the cup "
         "I could not see a thing for tears. Your mother took the photo that comes with this letter, just "
         "before the final whistle. The club is close to the top again, so close I can almost touch it. "
         "Your grandfather.",
         "Meu neto, o médico me liberou para a final da taça, e eu assisti ao seu lado no estádio. "
         "Ganhamos, e ainda somos campeões da primeira divisão! Quando o capitão levantou a taça, eu não "
         "enxergava mais nada de tanto chorar. Sua mãe tirou a foto que vai junto com esta carta, pouco "
         "antes do apito final. O clube está perto do topo outra vez, tão perto que quase consigo tocar. "
         "Seu avô.",
         "Querido nieto: el médico me dejó salir para la final de copa, y la vi a tu lado en el estadio. "
         "¡La ganamos, y encima somos campeones de primera división! Cuando el capitán levantó la copa, "
         "no veía nada de tanto llorar. Tu madre hizo la foto que va con esta carta, justo antes del "
         "pitido final. El club vuelve a estar cerca de lo más alto, tan cerca que casi puedo tocarlo. Tu "
         "abuelo."},
        // subiuCOPA
        {"My boy, the doctor let me out for the cup final, and I watched it at your side in the stadium. "
         "The cup is ours! In the league we finished second, the title lost by a whisker, but I will not "
         "complain about a season that ends with a trophy in our hands. Your mother took the photo that "
         "comes with this letter; I am the one shouting. The club is close to the top again. I can feel "
         "it in these old bones. Your grandfather.",
         "Meu neto, o médico me liberou para a final da taça, e eu assisti ao seu lado no estádio. A taça "
         "é nossa! No campeonato ficamos em segundo, o título perdido por um triz, mas não vou reclamar "
         "de uma temporada que termina com um troféu nas mãos. Sua mãe tirou a foto que vai junto com "
         "esta carta; quem está gritando sou eu. O clube está perto do topo outra vez. Sinto isso nestes "
         "ossos velhos. Seu avô.",
         "Querido nieto: el médico me dejó salir para la final de copa, y la vi a tu lado en el estadio. "
         "¡La copa es nuestra! En la liga quedamos segundos, con el título perdido por un pelo, pero no "
         "voy a quejarme de una temporada que termina con un trofeo en las manos. Tu madre hizo la foto "
         "que va con esta carta; el que grita soy yo. El club vuelve a estar cerca de lo más alto. Lo "
         "noto en estos huesos viejos. Tu abuelo."},
        // nadaCOPA
        {"My boy, the doctor let me out for the cup final, and I watched it at your side in the stadium. "
         "We won! The league did not smile on us this year, but that night nobody in the stand was "
         "thinking about the table. Your mother took the photo that comes with this letter; look at the "
         "two of us, hoarse and happy. The club is close to the top again, and now the whole country "
         "knows it. Your grandfather.",
         "Meu neto, o médico me liberou para a final da taça, e eu assisti ao seu lado no estádio. "
         "Ganhamos! O campeonato não sorriu para nós este ano, mas naquela noite ninguém na arquibancada "
         "estava pensando na tabela. Sua mãe tirou a foto que vai junto com esta carta; olhe para nós "
         "dois, roucos e felizes. O clube está perto do topo outra vez, e agora o país inteiro sabe "
         "disso. Seu avô.",
         "Querido nieto: el médico me dejó salir para la final de copa, y la vi a tu lado en el estadio. "
         "¡Ganamos! La liga no nos sonrió este año, pero aquella noche nadie en la grada pensaba en la "
         "clasificación. Tu madre hizo la foto que va con esta carta; míranos a los dos, roncos y "
         "felices. El club vuelve a estar cerca de lo más alto, y ahora lo sabe todo el país. Tu "
         "abuelo."},
    }},
}};

// One version is enough here, since the text speaks of the continental cup and says nothing of the
// league table. It leads straight into letter 8: the one trophy still missing is the world title
// that letter 8 reports as won, and the doctor's bad news prepares the death told there. The count
// in "one more trophy, only one" is therefore part of the story's order and holds only while that
// single title is left between the two letters.
const Tri kTextoCarta7 = {
    "My boy, the continental cup is ours! I watched the final from my armchair, with half the "
    "neighbourhood squeezed into the living room, and when the whistle went we woke the whole street. One "
    "more trophy, only one, and our club will be at the very top, where I always dreamed of seeing it. I "
    "will not hide it from you: the doctor's news is not good. But I have never been so sure of anything. "
    "I will see the greatest title of all with these old eyes. So go and win it, for all of us. Your "
    "grandfather.",
    "Meu neto, a taça continental é nossa! Assisti à final da minha poltrona, com meio bairro espremido "
    "na sala, e quando o juiz apitou acordamos a rua inteira. Mais um troféu, só mais um, e o nosso "
    "clube vai estar lá no topo, onde eu sempre sonhei vê-lo. Não vou esconder de você: as notícias do "
    "médico não são boas. Mas nunca tive tanta certeza de nada. Vou ver o maior título de todos com "
    "estes olhos velhos. Então vá lá e ganhe, por todos nós. Seu avô.",
    "Querido nieto: ¡la copa continental es nuestra! Vi la final desde mi sillón, con medio barrio "
    "apretujado en el salón, y cuando pitó el árbitro despertamos a toda la calle. Un trofeo más, solo "
    "uno, y nuestro club estará en lo más alto, donde siempre soñé verlo. No te lo voy a esconder: las "
    "noticias del médico no son buenas. Pero nunca he estado tan seguro de nada. Veré el título más "
    "grande de todos con estos ojos viejos. Así que ve y gánalo, por todos nosotros. Tu abuelo.",
};

const Tri kTextoCarta8 = {
    "My dear son, your grandfather left us last night, in his sleep. He went peacefully, and I have "
    "never seen him as happy as he was these last days: he saw his club become champion of the world, "
    "just as he always said he would. This morning I found a note on his bedside table, in his shaky "
    "handwriting. It says: \u201cThank you, my boy, for taking our club back to the top. Now I can "
    "rest.\u201d The photo that comes with this letter was beside it: the two of you at the ground, when "
    "you were small. Come home soon. All my love, Mum.",
    "Meu filho querido, seu avô nos deixou ontem à noite, dormindo. Ele se foi em paz, e eu nunca o vi tão "
    "feliz como nestes últimos dias: viu o clube dele campeão do mundo, como sempre disse que veria. "
    "Hoje de manhã encontrei um bilhete na mesa de cabeceira, com aquela letra tremida. Diz assim: "
    "\u201cObrigado, meu neto, por levar o nosso clube de volta ao topo. Agora posso descansar.\u201d A "
    "foto que vai junto com esta carta estava ao lado: vocês dois no estádio, quando você era pequeno. "
    "Venha logo para casa. Um beijo, mamãe.",
    "Mi querido hijo: tu abuelo nos dejó anoche, mientras dormía. Se fue en paz, y nunca lo había visto "
    "tan feliz como estos últimos días: vio a su club campeón del mundo, tal como siempre dijo que lo "
    "vería. Esta mañana he encontrado una nota en su mesilla, con esa letra temblorosa. Dice: \u00abGracias, "
    "mi niño, por devolver a nuestro club a lo más alto. Ahora puedo descansar\u00bb. La foto que va con "
    "esta carta estaba a su lado: los dos en el estadio, cuando eras pequeño. Vuelve pronto a "
    "casa. Un beso, mamá.",
};

// Finds the text in two stages: the switch answers for the four letters that have one version, and
// what is left goes through a range check into the season table. The result is a reference to an
// object that lives as long as the program, so a caller may keep it without copying. All three
// languages come back together and letter 1 still holds its mark; the four-argument overload below
// makes the finished text from it. A number that fits no letter gives an empty Tri and not an
// error.
const Tri& textoCarta(int carta, Variante variante) {
    // Must be static, because the function returns a reference: an ordinary local would be gone by
    // the time the caller read it. Being constexpr, it is built at compile time, so there is no
    // first-call set-up. Every failed lookup hands out this same object.
    static constexpr Tri vazio{};
    // Runs before variante is looked at, so for letters 1, 2, 7 and 8 the version makes no
    // difference: textoCarta(7, ...) gives the same object for ganhou as for nadaCOPA, and even a
    // value outside the six does no harm there. A caller with no season result to offer can still
    // ask for these letters. Moving the range check above the switch would break that, and would
    // also turn these four letters into empty texts, as their numbers lie outside the season
    // range.
    switch (carta) {
        // The only letter whose text needs more work after the lookup: it names the club through
        // the mark, in each of the three languages.
        case 1:
            // Comes back with the mark still in it. Code that takes this reference and draws it
            // directly would show the mark on the paper, so it has to pass the text through
            // comNome() first, as the overload below does.
            return kTextoCarta1;
        // Letters 1 and 2 come before the first season-end letter, so the table's row numbers
        // cannot start at letter 1; the subtraction in the last return accounts for them.
        case 2:
            return kTextoCarta2;
        // Letters 7 and 8 lie just past the season range. With the first season letter at 3 and
        // four rows, the range ends at 6. If the table ever gained a fifth row, letter 7 would
        // still be answered here, and the new row would never be reached until this case was moved
        // or removed.
        case 7:
            return kTextoCarta7;
        // The last letter with a text. Letter 9 or above matches no case, fails the upper bound of
        // the check below and gets the empty text.
        case 8:
            return kTextoCarta8;
        // Two kinds of number arrive here: the season-end letters 3 to 6, which still need their
        // version, and numbers that belong to no letter. That includes 0, the value the desk takes
        // to mean that no letter is open. The switch does not tell them apart; the range check
        // below does.
        default:
            // Leaves the switch only, not the function, so the lookup in the season table follows.
            break;
    }
    // The version as a plain signed number, so that it can be tested at both ends before it serves
    // as an index. An enum variable can hold a value that none of its names stands for, for
    // example when it was cast from a stored number, so its type alone does not prove that it fits
    // a column.
    const int v = static_cast<int>(variante);
    // Both indices are settled here, because operator[] on std::array does not promise any check
    // and reading past the end is undefined. Each range includes its first value and excludes its
    // end. With letters 3 to 6, letter 2 would fail 2 < 3 and letter 9 fails 9 >= 3 + 4, while 6
    // passes both. With six versions, v may be 0 to 5, and 6 is refused. The tests for too small
    // matter as much as the others: once turned into std::size_t, a -1 would become a huge index.
    if (carta < kPrimeiraCartaDeTemporada || carta >= kPrimeiraCartaDeTemporada + kCartasDeTemporada || v < 0 ||
        v >= kVariantes) {
        // A wrong letter and a wrong version end alike, and the caller gets no other sign of it
        // than an empty text. The four-argument overload passes it on as an empty string, since
        // there is no mark in it to replace.
        return vazio;
    }
    // The row is the letter counted from the first season letter, the column is the version's
    // number. For letter 5 with nadaCOPA that is row 5 - 3 = 2 and column 5, the text that begins
    // "My boy, one more trophy for our cabinet: the cup is ours!". The casts to std::size_t match
    // the array's index type and cannot wrap, because the check above has already refused
    // everything below zero. The order matters: letter first, version second, as the table is
    // nested.
    return kTextoCartaTemporada[static_cast<std::size_t>(carta - kPrimeiraCartaDeTemporada)]
                               [static_cast<std::size_t>(v)];
}

// The finished text of a letter in one language, ready to draw. Language numbers are those of the
// intro panels: 0 English, 1 Portuguese, 2 Spanish; idioma goes to Tri::in() without a check here.
// The name shows only in letter 1: with language 1 and the name "Aurora", the text reads
// "reconstruir o Aurora do jeito que ele o construiu". Portuguese and Spanish already have the
// article before the mark, so the name must come without one. The result is a string of its own,
// so it does not depend on nome after the call.
std::string textoCarta(int carta, Variante variante, int idioma, std::string_view nome) {
    // Two arguments select the overload above, so this is not a call to itself. The language is
    // picked before the name goes in, so only the one text that is wanted is searched and copied,
    // not all three. The text handed to comNome() belongs to a Tri that outlives the call, so no
    // temporary copy of it is needed. Letters 2 to 8 pass through the same step with no mark to
    // find and come out word for word.
    return comNome(textoCarta(carta, variante).in(idioma), nome);
}

}  // namespace hfc
