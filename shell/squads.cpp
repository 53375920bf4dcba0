/*
 * Supplies the built-in teams as one constant table of joined strings. Nothing is split or checked
 * here, so a malformed entry only shows up where the strings are read. The four player strings are
 * parallel lists: the same position in each describes the same player, as with CHENNAI's second
 * slot, which reads "LH", "Right-Hand" and "Spin". An entry added to or removed from one list must
 * be matched in the other three, or every later player takes on a neighbour's attributes.
 */
#include "shell/squads.h"

// The squad names are the game's own inventions. No name may contain "#" (the field
// separator here) or "-" (the separator of saved player records).
const std::array<TeamStrings, kTeamCount>& builtInTeams() {
    // Adjacent literals are joined with nothing between them, so a string broken over two lines
    // needs its "#" at the end of the first part. Without it, DELHI's styles would contain "Medium
    // FastSpin" and come out one entry short. A player with "No" for his arm also has "No" for his
    // style, and the two should change together. Fixtures pair up from both sides: CHENNAI meets
    // MUMBAI in round 1, and MUMBAI's first opponent is CHENNAI. Opponents are spelled exactly
    // like the team names, since groups are searched by exact comparison.
    static constexpr std::array<TeamStrings, kTeamCount> teams = {{
        {"CHENNAI TEAM",
         "R. Talwin (c)#K. Oskarth#M. Brevant#S. Kalimor#D. Dunsell#A. Pravane#V. Quillon#"
         "J. Serrat#T. Haldrew#N. Ventiro#P. Marsk",
         "RH#LH#RH#RH#RH#RH#RH#RH#LH#RH#RH",
         "Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#"
         "Right-Hand#Left-Hand#Right-Hand#Right-Hand",
         "Medium Fast#Spin#Medium Fast#Medium Fast#Medium Fast#Spin#Spin#Spin#Spin#Spin#Spin",
         "MUMBAI TEAM#DELHI TEAM#PUNJAB TEAM#SWALEC#BRIT OVAL#EDGBASTON"},
        {"DELHI TEAM",
         "A. Orlani (c)#G. Fenwright#H. Jastov#L. Caldera#B. Roshine#C. Umbrell#E. Tavish#"
         "F. Keldor#I. Nareth#O. Pilgrove#U. Wexley",
         "LH#RH#RH#RH#RH#RH#RH#RH#RH#RH#RH",
         "Right-Hand#Left-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#"
         "Right-Hand#No#Right-Hand#Right-Hand",
         "Spin#Medium Fast#Medium Fast#Spin#Spin#Spin#Medium Fast#Medium Fast#No#Medium Fast#"
         "Spin",
         "PUNJAB TEAM#CHENNAI TEAM#MUMBAI TEAM#BRIT OVAL#EDGBASTON#EDGBASTON"},
        {"PUNJAB TEAM",
         "S. Brannock (c)#R. Sudhane#T. Iveril#M. Morrant#K. Ganthe#D. Lorrick#Y. Voshan#"
         "W. Estabar#Z. Cranwell#A. Tidmore#B. Rajeel",
         "LH#RH#RH#LH#LH#RH#LH#RH#RH#RH#RH",
         "Right-Hand#No#Left-Hand#Right-Hand#Right-Hand#Right-Hand#Left-Hand#No#Right-Hand#"
         "Right-Hand#Right-Hand",
         "Spin#No#Medium Fast#Spin#Spin#Spin#Spin#No#Medium Fast#Spin#Medium Fast",
         "DELHI TEAM#MUMBAI TEAM#CHENNAI TEAM#SWALEC#EDGBASTON#SWALEC"},
        {"MUMBAI TEAM",
         "V. Halvane (c)#N. Oberin#P. Drayke#Q. Mirrel#J. Sandow#L. Kettridge#H. Palvari#"
         "G. Yorrin#F. Quintaro#E. Zavell#C. Ambrin",
         "RH#RH#RH#RH#LH#LH#RH#LH#RH#RH#LH",
         "Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#Right-Hand#"
         "Left-Hand#Right-Hand#Right-Hand#No",
         "Spin#Medium Fast#Fast#Medium Fast#Spin#Spin#Spin#Medium Fast#Medium Fast#Medium Fast#"
         "No",
         "CHENNAI TEAM#PUNJAB TEAM#DELHI TEAM#BRIT OVAL#BRIT OVAL#SWALEC"},
        {"KOLKATTA TEAM",
         "D. Torvane (c)#S. Hessick#R. Mandeir#K. Colbrand#T. Renwith#M. Ulmark#A. Brasket#"
         "J. Vendrall#N. Othgar#P. Selvane#B. Crimley",
         "RH#LH#RH#LH#LH#RH#LH#LH#RH#RH#LH",
         "No#Right-Hand#Right-Hand#Left-Hand#Left-Hand#Left-Hand#Right-Hand#Right-Hand#"
         "Right-Hand#Right-Hand#Right-Hand",
         "No#Spin#Spin#Fast#Spin#Spin#Spin#Fast#Medium Fast#Medium Fast#Spin",
         "BANGALORE TEAM#RAJASTHAN TEAM#HYDERABAD TEAM#EDGBASTON#EDGBASTON#BRIT OVAL"},
        {"RAJASTHAN TEAM",
         "H. Darrowby (c)#I. Faldric#L. Gorvane#O. Hinchel#U. Jarrowe#W. Kesterby#Y. Lomrick#"
         "Z. Menthal#G. Norvish#E. Pardale#F. Quorrin",
         "RH#LH#RH#RH#RH#RH#RH#LH#LH#LH#RH",
         "Right-Hand#Left-Hand#Right-Hand#No#Right-Hand#Right-Hand#Right-Hand#Left-Hand#No#No#"
         "Right-Hand",
         "Medium Fast#Spin#Medium Fast#No#Spin#Medium Fast#Medium Fast#Spin#No#No#Medium Fast",
         "HYDERABAD TEAM#KOLKATTA TEAM#BANGALORE TEAM#EDGBASTON#BRIT OVAL#SWALEC"},
        {"BANGALORE TEAM",
         "C. Ravenholt (c)#K. Sallowe#M. Tremlow#R. Undersee#S. Valdrick#T. Wystan#"
         "V. Yelverin#A. Zorbeck#D. Aldermoor#J. Bexton#N. Corravin",
         "RH#LH#LH#RH#RH#RH#LH#RH#RH#RH#RH",
         "Right-Hand#No#Left-Hand#Right-Hand#Left-Hand#No#No#Right-Hand#Right-Hand#Right-Hand#"
         "Right-Hand",
         "Medium Fast#No#Medium Fast#Spin#Medium Fast#No#No#Medium Fast#Spin#Medium Fast#"
         "Medium Fast",
         "KOLKATTA TEAM#HYDERABAD TEAM#RAJASTHAN TEAM#SWALEC#EDGBASTON#SWALEC"},
        {"HYDERABAD TEAM",
         "P. Durnley (c)#B. Emberfold#G. Fennick#H. Garroway#L. Holtmere#Q. Inskell#W. Jorvane#"
         "E. Kellerby#F. Larkmoor#I. Mossgrave#O. Nettlecombe",
         "RH#LH#RH#RH#RH#LH#RH#RH#RH#RH#RH",
         "Right-Hand#No#Left-Hand#Right-Hand#Right-Hand#No#Right-Hand#Right-Hand#Right-Hand#"
         "Right-Hand#Right-Hand",
         "Spin#No#Medium Fast#Spin#Medium Fast#No#Medium Fast#Spin#Medium Fast#Spin#Spin",
         "RAJASTHAN TEAM#BANGALORE TEAM#KOLKATTA TEAM#SWALEC#BRIT OVAL#BRIT OVAL"},
    }};
    // The table is static and its views point into string literals, so the reference and each view
    // taken from it stay valid for the whole run. Callers need no copy.
    return teams;
}
