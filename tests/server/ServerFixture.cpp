/*
 * Builds the design tables of the small test city as JSON texts, which the fixture's constructor
 * writes to a temporary folder before it makes the services. A row is written once as
 * comma-separated cells, and a helper turns it into the keyed form of a table file. The long level
 * tables are generated, with one running ID through the building types of a table; the short ones
 * are spelled out. Many expected numbers in the suites come from these cells, so a changed cost,
 * time or level here changes results there.
 */
#include "ServerFixture.h"

namespace servertest {

namespace {

// A table file with the ID column first: each row's key is its first cell.
std::string table(const std::string& columns, const std::vector<std::string>& rows) {
    // The key is put in front of the row's own cells, so "1,1,0,1" becomes [1,1,1,0,1], one cell
    // more than there are columns. The first cell must hold no comma, since the key ends at the
    // first one. Columns and cells are pasted in unescaped and must already be valid JSON.
    std::string text = "{\"columns\": [" + columns + "], \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        const std::string key = row.substr(0, row.find(','));
        text += (i ? ",[" : "[") + key + "," + row + "]";
    }
    return text + "]}";
}

// Levels 0 to top of a type: every level needs 11 iron and 20 wood, or 50 gold.
void levels(std::vector<std::string>& rows, int& id, int type, int top, int time,
            int commandlv = 0) {
    for (int lv = 0; lv <= top; ++lv) {
        // The ID is taken by reference and moves on with each row, so types written one after
        // another never share a key: type 1 takes 100 to 105 and type 2 starts at 106.
        rows.push_back(std::to_string(id++) + "," + std::to_string(type) + "," +
                       std::to_string(lv) + "," + std::to_string(commandlv) +
                       ",\"[[202,11],[203,20]]\",50," + std::to_string(time));
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> cityTables() {
    const std::string levelColumns = R"("ID","type","lv","commandlv","need","gold","time")";
    std::vector<std::string> resource;
    int id = 100;
    levels(resource, id, 1, 5, 360);  // the command centre, top level 5
    levels(resource, id, 2, 5, 60);
    levels(resource, id, 3, 5, 30);
    levels(resource, id, 4, 3, 30);
    levels(resource, id, 5, 3, 30, 9);  // needs a command centre of level 9
    std::vector<std::string> function;
    id = 800;
    // Each type has 14 rows, levels 0 to 13, so type 7 takes IDs 800 to 813 and type 9, the
    // barracks, 828 to 841.
    for (int type : {7, 8, 9, 10, 11}) levels(function, id, type, 13, 120);
    return {
        {"BuildOpenConfig",
         table(R"("ID","type","condition","initlevel")",
               {"1,1,0,1", "2,9,1,1", "3,8,1,0", "4,10,2,0", "5,11,1,0", "6,9,3,0", "9,7,4,0"})},
        {"BuildBlankConfig",
         table(R"("ID","openlv","canbulid")", {"1,1,\"[2]\"", "8,0,\"[4,5,3]\"", "12,0,\"[3]\"",
                                               "14,4,\"[2]\"", "15,9,\"[2]\"", "16,0,\"3\""})},
        {"BuildSheetConfig",
         table(R"("ID","type","power","prospeeditem","typesheet")",
               {"1,1,\"[]\",\"[]\",1", "2,2,\"[]\",\"[]\",1", "3,3,\"[]\",\"[]\",1",
                "4,4,\"[]\",\"[]\",1", "5,5,\"[]\",\"[]\",1", "7,7,\"[]\",\"[]\",0",
                "8,8,\"[77]\",\"[4045,4012]\",0", "9,9,\"[82]\",\"[4045,4012]\",0",
                "10,10,\"[83]\",\"[4045]\",0", "11,11,\"[]\",\"[4045]\",0"})},
        {"BuildResourceConfig", table(levelColumns, resource)},
        {"BuildFunctionConfig", table(levelColumns, function)},
        {"ArmProductConfig", table(R"("ID","Lvneed","commanderLv","need","itemneed","timeneed")",
                                   {"101,\"[9,1]\",0,\"[[202,180],[205,7]]\",\"[]\",3",
                                    "103,\"[9,3]\",0,\"[[202,10]]\",\"[[1,2041,2]]\",5",
                                    "401,\"[9,12]\",6,\"[[202,1]]\",\"[]\",10"})},
        {"ArmRemouldConfig",
         table(R"("ID","Lvneed","commanderLv","need","itemneed","tankneed","timeneed")",
               {"102,\"[9,13]\",0,\"[[202,20],[205,5]]\",\"[]\",\"[[101,1]]\",6"})},
        {"ItemMadeConfig", table(R"("ID","Lvneed","commanderLv","need","itemneed","timeneed")",
                                 {"3031,\"[11,1]\",0,\"[[201,100]]\",\"[[4012,1]]\",50"})},
        {"MuseumConfig", table(R"("ID","scienceType","reqSCenterLv")", {"1,1,1", "4,4,4"})},
        {"ScienceLvConfig",
         table(R"("ID","scienceType","level","time","need","reqPrestigeLv","reqSCenterLv")",
               {"100,1,0,5,\"[[407,201,600],[407,204,800]]\",1,1",
                "101,1,1,360,\"[[407,201,2400]]\",2,2", "102,1,2,1040,\"[[407,201,11]]\",1,3",
                "400,4,0,100,\"[[407,201,10]]\",1,4", "401,4,1,100,\"[]\",0,0"})},
        {"VipDataConfig",
         table(R"("ID","level","waitqueue","bulidqueue")",
               {"1,0,1,2", "2,1,1,2", "3,2,1,2", "4,3,1,4", "5,4,1,4", "6,5,2,5", "7,6,2,5",
                "8,7,2,6", "9,8,2,6", "10,9,3,7", "11,10,3,7", "12,11,3,7", "13,12,3,7"})},
        {"ItemConfig",
         table(R"("ID","effect")", {"3131,\"[[5]]\"", "3132,\"[[60]]\"", "3133,\"[[480]]\"",
                                    "4045,\"[[1]]\"", "4012,\"[[5]]\"", "2041,\"[]\""})},
    };
}

}  // namespace servertest
