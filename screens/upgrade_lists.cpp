// Upgrade lists. Ingredients cost 200 coins and raise a price, devices 500 coins and 3 gems (drink
// machines 200 and 3) and make the kitchen faster, tables 400 coins for better tips. Each item opens
// at the maxLevelReached from which its kitchen shows the device or ingredient it improves; items
// that change nothing in a shift stay in the profile but are not sold.

#include "screens/upgrade_lists.h"

#include <map>

namespace game {

namespace {

const std::map<int, std::vector<UpgradeItem>> kLists{
    {1,
     {{"Burger Patties", "Less prep time & increased price!", 200, 0, "patties", 0},
      {"Burger Buns", "Increase item price.", 200, 0, "bbuns", 0},
      {"Frying Table", "Faster cooking time.", 500, 3, "fryer", 0},
      {"Cola Dispenser", "Faster refill time.", 200, 3, "cdispenser", 0},
      {"Cola", "Increase item price!", 200, 0, "cola", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Sausages", "Less prep time & increased price!", 200, 0, "sausages", 3},
      {"Sausage Buns", "Increase item price.", 200, 0, "sbuns", 3},
      {"Lettuce", "Increase item price.", 200, 0, "lettuce", 7},
      {"Tomatoes", "Increase item price.", 200, 0, "tomatoes", 7},
      {"Ketchup", "Increase item price.", 200, 0, "ketchup", 9},
      {"Deep Fryer", "Faster cooking time.", 500, 3, "deepfryer", 14},
      {"French Fries", "Increase item price.", 200, 0, "fries", 14}}},
    {2,
     {{"Pizza Dough", "Faster baking & increased price!", 200, 0, "dough", 0},
      {"Cheese", "Increase item price.", 200, 0, "cheese", 0},
      {"Pizza Oven", "Faster baking time.", 500, 3, "oven", 0},
      {"Coffee Dispenser", "More dispensers & faster refill!", 200, 3, "coffeedispenser", 0},
      {"Coffee", "Increase item price!", 200, 0, "coffee", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Ham", "Increase item price.", 200, 0, "ham", 3},
      {"Veggies", "Increase item price.", 200, 0, "veggies", 7},
      {"Meat Sauce", "Increase item price.", 200, 0, "meatsauce", 9}}},
    {4,
     {{"Cake Batter", "Increase item price.", 200, 0, "cakebatter", 0},
      {"Cake Oven", "Faster baking time.", 500, 3, "oven", 0},
      {"Coffee Dispenser", "More dispensers & faster refill!", 200, 3, "coffeedispenser", 0},
      {"Coffee", "Increase item price!", 200, 0, "coffee", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Vanilla Icing", "Increase item price.", 200, 0, "icingvanilla", 3},
      {"Cherry Icing", "Increase item price.", 200, 0, "icingcherry", 7},
      {"Iced Latte", "Increase item price!", 200, 0, "icedlatte", 14},
      {"Latte Dispenser", "Faster refill time.", 200, 3, "lattedispenser", 14}}},
    {5,
     {{"Salmon", "Faster cooking & increased price!", 200, 0, "salmon", 0},
      {"Frying Pans", "Faster cooking time.", 500, 3, "fryer", 0},
      {"Tea", "Increase item price!", 200, 0, "tea", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Rice", "Increase item price.", 200, 0, "rice", 3},
      {"Salad", "Increase item price.", 200, 0, "salad", 7},
      {"Soup", "Increase item price.", 200, 0, "soup", 14}}},
    {6,
     {{"Corndogs", "Increase item price.", 200, 0, "corndog", 0},
      {"Water", "Increase item price!", 200, 0, "water", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Broccoli", "Increase item price.", 200, 0, "brocolli", 3},
      {"Donut Batter", "Faster frying & increased price!", 200, 0, "donutbatter", 7},
      {"Donut Fryer", "Faster frying time.", 500, 3, "donutfryer", 7},
      {"Donut Glaze", "Increase item price.", 200, 0, "donutglaze", 9},
      {"Mustard", "Increase item price.", 200, 0, "mustard", 14},
      {"Chips Fryer", "Faster frying time.", 500, 3, "chipsfryer", 20}}},
    {7,
     {{"Rice", "Faster cooking & increased price!", 200, 0, "rice", 0},
      {"Tuna", "Increase item price.", 200, 0, "tuna", 0},
      {"Rice Cooker", "Faster cooking time.", 500, 3, "cooker", 0},
      {"Water", "Increase item price!", 200, 0, "water", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Salmon", "Increase item price.", 200, 0, "salmon", 3},
      {"Sauce", "Increase item price.", 200, 0, "sauce", 7},
      {"Soda", "Increase item price!", 200, 0, "soda", 11}}},
};

}  // namespace

const std::vector<UpgradeItem>& upgradeList(int restoIndex) {
  static const std::vector<UpgradeItem> kNone;
  auto it = kLists.find(restoIndex);
  return it == kLists.end() ? kNone : it->second;
}

}  // namespace game
