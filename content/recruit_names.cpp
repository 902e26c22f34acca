/*
 * Composes a random soldier name from three fixed tables and draws from xorshift96(): a nickname,
 * one space, then one more name. randomSoldierName() picks the nickname, then on three draws in
 * four looks for the run of first names that share its initial. It finds that run through
 * firstNamesOfInitial(), which relies on firstNames being grouped by initial. When that branch is
 * skipped or the run is empty, one draw chooses between firstNames and surnames and another picks
 * the word. pick() folds any 32-bit draw into a table index. Nothing here changes after
 * initialization, so the only varying input is the sequence of xorshift96() values.
 */
#include "content/recruit_names.h"

#include "engine/random.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// Hand-ordered: "Action" before "AK-47", and "Mac" twice.
const std::array<std::string_view, 104> nicknames = {
    "Ace", "Acid Bath", "Action", "AK-47", "Alligator", "Apocalypse", "Axe", "Baby Face", "Bad Boy", "Bandit",
    "Banjo", "Barbecue", "Bazooka", "Beast", "Big Dog", "Blade", "Blaze", "Bones", "Boomer", "Boss", "Brick",
    "Bronco", "Bulldozer", "Bullet", "Buzz", "Cactus", "Cannon", "Captain", "Chainsaw", "Champ", "Chief",
    "Chopper", "Cobra", "Cowboy", "Crash", "Cyclone", "Dagger", "Deadeye", "Demon", "Diesel", "Dingo", "Doc",
    "Domino", "Dozer", "Duke", "Eagle", "Echo", "Eightball", "Flash", "Ghost", "Gopher", "Grizzly", "Hammer",
    "Hawk", "Hellfire", "Hitman", "Hotshot", "Hurricane", "Jackal", "Joker", "Killer", "Kong", "Lefty",
    "Lightning", "Mac", "Mad Dog", "Madman", "Mama's Boy", "Maniac", "Mac", "Mauler", "Maverick", "Meatball",
    "Moose", "Mother", "Mouse", "Mustang", "Nitro", "Pancake", "Papa Bear", "Peanut", "Pistol", "Preacher",
    "Rambo", "Rattler", "Razor", "Rebel", "Rocket", "Sarge", "Scorpion", "Shotgun", "Spaghetti", "Spike",
    "Stormin'", "Sunshine", "Tank", "Thunderstruck", "Tiger", "Tornado", "Trigger", "Try It", "Uncle", "Wild",
    "Wrong Way",
};
// Kept in byte order, which puts every name with the same first byte in one contiguous run.
// firstNamesOfInitial() stops at the first name after that run, so a name placed elsewhere would
// never be picked on the matching branch. Every entry must be non-empty, since its front() is
// read. No nickname starts with O or V, so "Oscar" and "Victor" come only from the fallback.
const std::array<std::string_view, 55> firstNames = {
    "Adrian", "Alejandro", "Alex", "Alvaro", "Ben", "Benjamin", "Bill", "Carl", "Carlos", "Charlie", "Chris",
    "Dan", "David", "Eddie", "Harry", "Jack", "Jacob", "Jake", "James", "Jamie", "Jason", "Jeff", "Jim", "Joe",
    "John", "Jose", "Josh", "Juan", "Kevin", "Lachlan", "Leo", "Liam", "Logan", "Luis", "Luke", "Marco", "Marlon",
    "Matt", "Max", "Mike", "Nick", "Oscar", "Pablo", "Pete", "Ray", "Rick", "Rob", "Ryan", "Sam", "Scott", "Steve",
    "Ted", "Tom", "Tony", "Victor",
};
// Reached only on the fallback branch, when the list draw is even. Nothing searches this table, so
// its order matters only for which draw lands on which name. Some entries, such as "James" and
// "Ray", are also first names, so such a word can come from either table.
const std::array<std::string_view, 999> surnames = {
    "Abbott", "Acevedo", "Acosta", "Adams", "Adkins", "Aguilar", "Aguirre", "Alexander", "Ali", "Allen", "Allison",
    "Alvarado", "Alvarez", "Andersen", "Anderson", "Andrade", "Andrews", "Anthony", "Archer", "Arellano", "Arias",
    "Armstrong", "Arnold", "Arroyo", "Ashby", "Ashley", "Atkins", "Atkinson", "Austin", "Avery", "Avila", "Ayala",
    "Ayers", "Bailey", "Baird", "Baker", "Baldwin", "Ball", "Ballard", "Banks", "Barajas", "Barber", "Barker",
    "Barnes", "Barnett", "Barr", "Barrera", "Barrett", "Barron", "Barry", "Bartlett", "Barton", "Bass", "Bates",
    "Bauer", "Bautista", "Baxter", "Bean", "Beard", "Beasley", "Beck", "Becker", "Bell", "Bellamy", "Beltran",
    "Bender", "Benitez", "Benjamin", "Bennett", "Benson", "Bentley", "Benton", "Berg", "Berger", "Bernard",
    "Berry", "Best", "Bird", "Bishop", "Black", "Blackburn", "Blackwell", "Blair", "Blake", "Blanchard",
    "Blankenship", "Blevins", "Bolton", "Bond", "Bonilla", "Booker", "Boone", "Booth", "Bowen", "Bowers", "Bowman",
    "Boyd", "Boyer", "Boyle", "Bradford", "Bradley", "Bradshaw", "Brady", "Branch", "Brandt", "Braun", "Bray",
    "Brennan", "Brewer", "Bridges", "Briggs", "Bright", "Brock", "Brooks", "Brown", "Browning", "Bruce", "Bryan",
    "Bryant", "Buchanan", "Buck", "Buckley", "Bullock", "Burch", "Burgess", "Burke", "Burnett", "Burns", "Burton",
    "Bush", "Butler", "Byrd", "Cabrera", "Cain", "Calderon", "Caldwell", "Calhoun", "Callahan", "Calloway",
    "Camacho", "Cameron", "Campbell", "Campos", "Cannon", "Cantrell", "Cantu", "Cardenas", "Carey", "Carlson",
    "Carney", "Carpenter", "Carr", "Carrillo", "Carroll", "Carson", "Carter", "Case", "Casey", "Castaneda",
    "Castillo", "Castro", "Cervantes", "Chambers", "Chan", "Chandler", "Chaney", "Chang", "Chapman", "Charles",
    "Chase", "Chavez", "Chen", "Cherry", "Choi", "Christensen", "Christian", "Chung", "Church", "Cisneros",
    "Clark", "Clarke", "Clay", "Clayton", "Clements", "Cline", "Cobb", "Cochran", "Coffey", "Cohen", "Cole",
    "Coleman", "Collier", "Collins", "Colon", "Combs", "Compton", "Conley", "Conner", "Conrad", "Contreras",
    "Conway", "Cook", "Cooke", "Cooley", "Cooper", "Copeland", "Cordova", "Cortez", "Costa", "Cowan", "Cox",
    "Craig", "Crane", "Crawford", "Crosby", "Cross", "Cruz", "Cuevas", "Cummings", "Cunningham", "Curry", "Curtis",
    "Dalton", "Daniel", "Daniels", "Daugherty", "Davenport", "David", "Davidson", "Davies", "Davila", "Davis",
    "Dawson", "Day", "Dean", "Decker", "Delacruz", "Deleon", "Delgado", "Dennis", "Diaz", "Dickerson", "Dickson",
    "Dillon", "Dixon", "Dodson", "Dominguez", "Donaldson", "Donovan", "Dorsey", "Dougherty", "Douglas", "Downs",
    "Doyle", "Drake", "Duarte", "Dudley", "Duffy", "Duke", "Duncan", "Dunlap", "Dunn", "Duran", "Durham", "Dyer",
    "Eaton", "Edwards", "Elliott", "Ellis", "Ellison", "English", "Erickson", "Escobar", "Esparza", "Espinoza",
    "Estes", "Estrada", "Evans", "Everett", "Ewing", "Farley", "Farmer", "Farrell", "Faulkner", "Ferguson",
    "Fernandez", "Ferrell", "Fields", "Figueroa", "Finley", "Fischer", "Fisher", "Fitzgerald", "Fitzpatrick",
    "Fleming", "Fletcher", "Flores", "Flowers", "Floyd", "Flynn", "Foley", "Forbes", "Ford", "Foster", "Fowler",
    "Fox", "Francis", "Franco", "Frank", "Franklin", "Frazier", "Frederick", "Freeman", "French", "Frey",
    "Friedman", "Fritz", "Frost", "Fry", "Frye", "Fuentes", "Fuller", "Gaines", "Gallagher", "Gallegos",
    "Galloway", "Galvan", "Gamble", "Garcia", "Gardner", "Garner", "Garrett", "Garrison", "Garza", "Gates", "Gay",
    "Gentry", "George", "Gibbs", "Gibson", "Gilbert", "Giles", "Gill", "Gillespie", "Gilmore", "Glass", "Glenn",
    "Glover", "Golden", "Gomez", "Gonzales", "Gonzalez", "Good", "Goodman", "Goodwin", "Gordon", "Gould", "Graham",
    "Grant", "Graves", "Gray", "Green", "Greene", "Greer", "Gregory", "Griffin", "Griffith", "Grimes", "Gross",
    "Guerra", "Guerrero", "Gutierrez", "Guzman", "Haas", "Hahn", "Hale", "Haley", "Hall", "Hamilton", "Hammond",
    "Hampton", "Hancock", "Haney", "Hanna", "Hansen", "Hanson", "Hardin", "Harding", "Hardy", "Harmon", "Harper",
    "Harrell", "Harrington", "Harris", "Harrison", "Hart", "Hartman", "Harvey", "Hatfield", "Hawkins", "Hayden",
    "Hayes", "Haynes", "Hays", "Heath", "Hebert", "Henderson", "Hendricks", "Hendrix", "Henry", "Hensley",
    "Henson", "Herman", "Hernandez", "Herrera", "Herring", "Hess", "Hester", "Hickman", "Hicks", "Higgins", "Hill",
    "Hines", "Hinton", "Ho", "Hobbs", "Hodge", "Hodges", "Hoffman", "Hogan", "Holden", "Holder", "Holland",
    "Holloway", "Holmes", "Holt", "Hood", "Hooper", "Hoover", "Hopkins", "Horn", "Horne", "Horton", "House",
    "Houston", "Howard", "Howe", "Howell", "Huang", "Hubbard", "Huber", "Hudson", "Huerta", "Huff", "Huffman",
    "Hughes", "Hull", "Humphrey", "Hunt", "Hunter", "Hurley", "Hurst", "Hutchinson", "Huynh", "Ibarra", "Ingram",
    "Irwin", "Jackson", "Jacobs", "Jacobson", "James", "Jarvis", "Jefferson", "Jenkins", "Jennings", "Jensen",
    "Jimenez", "Johns", "Johnson", "Johnston", "Jones", "Jordan", "Joseph", "Joyce", "Juarez", "Kaiser", "Kane",
    "Kaufman", "Keith", "Keller", "Kelley", "Kelly", "Kemp", "Kennedy", "Kent", "Kerr", "Key", "Khan", "Kidd",
    "Kim", "King", "Kirby", "Kirk", "Klein", "Kline", "Knapp", "Knight", "Knox", "Koch", "Kramer", "Krause",
    "Krueger", "Lam", "Lamb", "Lambert", "Landry", "Lane", "Lang", "Lara", "Larsen", "Larson", "Lawrence",
    "Lawson", "Le", "Leach", "Leblanc", "Lee", "Leon", "Leonard", "Lester", "Levine", "Levy", "Lewis", "Li", "Lin",
    "Lindsey", "Little", "Liu", "Livingston", "Lloyd", "Logan", "Long", "Lopez", "Love", "Lowe", "Lowery",
    "Lozano", "Lucas", "Lucero", "Luna", "Lutz", "Lynch", "Lynn", "Lyons", "Macdonald", "Macias", "Mack", "Madden",
    "Maddox", "Mahoney", "Maldonado", "Malone", "Mann", "Manning", "Marks", "Marquez", "Marsh", "Marshall",
    "Martin", "Martinez", "Mason", "Massey", "Mata", "Mathews", "Mathis", "Matthews", "Maxwell", "May", "Mayer",
    "Maynard", "Mayo", "Mays", "Mcbride", "Mccall", "Mccann", "Mccarthy", "Mccarty", "Mcclain", "Mcclure",
    "Mcconnell", "Mccormick", "Mccoy", "Mccullough", "Mcdaniel", "Mcdonald", "Mcdowell", "Mcfarland", "Mcgee",
    "Mcgrath", "Mcguire", "Mcintosh", "Mcintyre", "Mckay", "Mckee", "Mckenzie", "Mckinney", "Mcknight",
    "Mclaughlin", "Mclean", "Mcmahon", "Mcmillan", "Mcneil", "Mcpherson", "Meadows", "Medina", "Mejia", "Melendez",
    "Melton", "Mendez", "Mendoza", "Mercado", "Mercer", "Merritt", "Meyer", "Meyers", "Meza", "Michael",
    "Middleton", "Miles", "Miller", "Mills", "Miranda", "Mitchell", "Molina", "Monroe", "Montes", "Montgomery",
    "Montoya", "Moody", "Moon", "Mooney", "Moore", "Mora", "Morales", "Moran", "Moreno", "Morgan", "Morris",
    "Morrison", "Morrow", "Morse", "Morton", "Moses", "Mosley", "Moss", "Moyer", "Mueller", "Mullen", "Mullins",
    "Munoz", "Murillo", "Murphy", "Murray", "Myers", "Nash", "Navarro", "Neal", "Nelson", "Newman", "Newton",
    "Nguyen", "Nichols", "Nicholson", "Nielsen", "Nixon", "Noble", "Nolan", "Norman", "Norris", "Norton", "Novak",
    "Nunez", "Obrien", "Ochoa", "Oconnell", "Oconnor", "Odom", "Odonnell", "Oliver", "Olsen", "Olson", "Oneal",
    "Oneill", "Orozco", "Orr", "Ortega", "Ortiz", "Osborn", "Osborne", "Owen", "Owens", "Pace", "Pacheco",
    "Padilla", "Page", "Palmer", "Park", "Parker", "Parks", "Parrish", "Parsons", "Patel", "Patrick", "Patterson",
    "Patton", "Paul", "Payne", "Pearson", "Peck", "Pena", "Pennington", "Perez", "Perkins", "Perry", "Peters",
    "Petersen", "Peterson", "Petty", "Pham", "Phelps", "Phillips", "Pierce", "Pineda", "Pittman", "Pitts",
    "Pollard", "Ponce", "Poole", "Pope", "Porter", "Potter", "Potts", "Powell", "Powers", "Pratt", "Preston",
    "Price", "Prince", "Proctor", "Pruitt", "Pugh", "Quinn", "Ramirez", "Ramos", "Ramsey", "Randall", "Randolph",
    "Rangel", "Rasmussen", "Ray", "Raymond", "Reed", "Reese", "Reeves", "Reid", "Reilly", "Reyes", "Reynolds",
    "Rhodes", "Rice", "Rich", "Richard", "Richards", "Richardson", "Richmond", "Riddle", "Riggs", "Riley", "Rios",
    "Ritter", "Rivas", "Rivera", "Rivers", "Roach", "Robbins", "Roberson", "Roberts", "Robertson", "Robinson",
    "Robles", "Rocha", "Rodgers", "Rodriguez", "Rogers", "Rojas", "Rollins", "Roman", "Romero", "Rosales",
    "Rosario", "Rose", "Ross", "Roth", "Rowe", "Rowland", "Roy", "Rubio", "Ruiz", "Rush", "Russell", "Russo",
    "Ryan", "Salas", "Salazar", "Salinas", "Sampson", "Sanchez", "Sanders", "Sandoval", "Sanford", "Santana",
    "Santiago", "Santos", "Saunders", "Savage", "Sawyer", "Schaefer", "Schmidt", "Schmitt", "Schneider",
    "Schroeder", "Schultz", "Schwartz", "Scott", "Sellers", "Serrano", "Sexton", "Shaffer", "Shah", "Shannon",
    "Sharp", "Shaw", "Shea", "Shelton", "Shepard", "Shepherd", "Sheppard", "Sherman", "Shields", "Short", "Silva",
    "Simmons", "Simon", "Simpson", "Sims", "Singh", "Singleton", "Skinner", "Sloan", "Small", "Smith", "Snow",
    "Snyder", "Solis", "Solomon", "Sosa", "Soto", "Sparks", "Spears", "Spence", "Spencer", "Stafford", "Stanley",
    "Stanton", "Stark", "Steele", "Stein", "Stephens", "Stephenson", "Stevens", "Stevenson", "Stewart", "Stokes",
    "Stone", "Stout", "Strickland", "Strong", "Stuart", "Suarez", "Sullivan", "Summers", "Sutton", "Swanson",
    "Sweeney", "Tanner", "Tapia", "Tate", "Taylor", "Terrell", "Terry", "Thomas", "Thompson", "Thornton", "Todd",
    "Torres", "Townsend", "Tran", "Travis", "Trevino", "Trujillo", "Tucker", "Turner", "Tyler", "Underwood",
    "Valdez", "Valencia", "Valentine", "Valenzuela", "Vance", "Vang", "Vargas", "Vasquez", "Vaughan", "Vaughn",
    "Vazquez", "Vega", "Velasquez", "Velazquez", "Velez", "Villa", "Villanueva", "Villarreal", "Villegas",
    "Vincent", "Wade", "Wagner", "Walker", "Wall", "Wallace", "Waller", "Walls", "Walsh", "Walter", "Walters",
    "Walton", "Wang", "Ward", "Ware", "Warner", "Warren", "Washington", "Waters", "Watkins", "Watson", "Watts",
    "Weaver", "Webb", "Weber", "Webster", "Weeks", "Weiss", "Welch", "Wells", "Werner", "West", "Wheeler",
    "Whitaker", "White", "Whitehead", "Whitney", "Wiggins", "Wilcox", "Wiley", "Wilkerson", "Wilkins", "Wilkinson",
    "Williams", "Williamson", "Willis", "Wilson", "Winters", "Wise", "Wolf", "Wolfe", "Wong", "Wood", "Woodard",
    "Woods", "Woodward", "Wright", "Wu", "Wyatt", "Yang", "Yates", "Yoder", "York", "Young", "Zamora", "Zimmerman",
};

namespace {
// Returns list[draw % size]; the comparison only skips the division when draw is already in range.
// With the 104 nicknames, draw 3 gives "AK-47", and draw 1000 gives 1000 - 9 * 104 = 64, which is
// "Mac". A second copy of "Mac" at index 69 gives it two of the 104 slots. The list must not be
// empty, because % 0 is undefined; every caller here passes a non-empty span.
std::string_view pick(std::span<const std::string_view> list, std::uint32_t draw) {
    return list[draw < list.size() ? draw : draw % list.size()];
}

// The first names that share the nickname's first byte; empty when none does.
std::span<const std::string_view> firstNamesOfInitial(char initial) {
    const auto sameInitial = [initial](std::string_view name) { return name.front() == initial; };
    // find_if reaches the first name of the run, and find_if_not from there stops at the first
    // name after it. For 'C', that is Carl at index 7 through Chris, ending before Dan at index
    // 11: four names. The match compares one byte, so it is case-sensitive. When nothing matches,
    // first is the end, the second search starts and stops there, and the span is empty.
    const auto first = std::find_if(firstNames.begin(), firstNames.end(), sameInitial);
    const auto last = std::find_if_not(first, firstNames.end(), sameInitial);
    // The span views firstNames itself, an array with static storage, so it stays valid after
    // return.
    return {first, last};
}
}  // namespace

// Each call takes three draws when the initial branch succeeds (nickname, branch, first name) and
// four otherwise (nickname, branch, list, word). Every later name therefore depends on this exact
// order of calls. Example: a nickname draw of 0 gives "Ace". A branch draw of 2 keeps the branch,
// and the run is Adrian, Alejandro, Alex, Alvaro. A first-name draw of 6 picks index 6 % 4 = 2,
// giving "Ace Alex".
std::string randomSoldierName() {
    const std::string_view nickname = pick(nicknames, xorshift96());
    // Three times in four the first name shares the nickname's initial, when one does.
    if ((xorshift96() & 3) != 0) {
        // Only the nickname's first byte counts, so "AK-47" searches the same A run as "Ace".
        // Nicknames starting with F, G, U or W, such as "Ghost" or "Wild", get an empty run.
        const std::span<const std::string_view> run = firstNamesOfInitial(nickname.front());
        // An empty run falls through to the fallback without retrying, having already spent the
        // branch draw.
        if (!run.empty()) return fmt::format("{} {}", nickname, pick(run, xorshift96()));
    }
    // Taken in two separate statements so that list is always drawn before draw; their order then
    // never depends on how the expression below is written.
    const std::uint32_t list = xorshift96();
    const std::uint32_t draw = xorshift96();
    // Odd list draws choose firstNames and even ones choose surnames. For example, list 7 with
    // draw 60 gives firstNames[60 % 55 = 5], which is "Benjamin".
    const std::span<const std::string_view> words = (list & 1) ? std::span<const std::string_view>(firstNames)
                                                              : std::span<const std::string_view>(surnames);
    return fmt::format("{} {}", nickname, pick(words, draw));
}
