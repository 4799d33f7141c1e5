#pragma once
// The conventions of a culture that the game's texts use: number separators and symbols, the date and
// time patterns of the general date-time text, and title casing. The current culture stands for the
// device's; it starts as "en-US" and tests switch it with SetCurrent.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace base::runtime {

class CultureInfo {
public:
    // The invariant culture.
    CultureInfo();
    // A culture with its own separators; the other conventions are the invariant ones.
    CultureInfo(std::string name, std::string decimalSeparator, std::string groupSeparator);

    static const CultureInfo& Invariant();
    // The current culture (a copy is kept; thread-safe to read and replace).
    static CultureInfo Current();
    static void SetCurrent(CultureInfo culture);
    // The few named cultures this stand-in knows: "" (invariant), "en-US", "en-GB", "de-DE", "fr-FR",
    // "es-ES", "it-IT", "pt-BR", "ru-RU"; another name throws std::invalid_argument.
    static CultureInfo GetCultureInfo(std::string_view name);
    // The first of those specific cultures whose region's ISO currency symbol is `isoCode`, ignoring
    // case; none for another code.
    static std::optional<CultureInfo> FindSpecificCultureByISOCurrency(std::string_view isoCode);

    const std::string& Name() const { return _name; }
    const std::string& NumberDecimalSeparator() const { return _decimalSeparator; }
    const std::string& NumberGroupSeparator() const { return _groupSeparator; }
    const std::string& NegativeSign() const { return _negativeSign; }
    const std::string& PositiveSign() const { return _positiveSign; }
    const std::string& PercentSymbol() const { return _percentSymbol; }
    // The invariant culture's is the generic currency sign.
    const std::string& CurrencySymbol() const { return _currencySymbol; }
    void SetCurrencySymbol(std::string value) { _currencySymbol = std::move(value); }
    // The region's three-letter currency code; the invariant culture's is "XDR".
    const std::string& ISOCurrencySymbol() const { return _isoCurrencySymbol; }
    // Where the "C" format puts the symbol: 0 "$n", 1 "n$", 2 "$ n", 3 "n $" (the blank unbreakable).
    int CurrencyPositivePattern() const { return _currencyPositivePattern; }
    // Whether a blank stands between a number and its percent symbol ("12.5 %" against "12.5%").
    bool PercentWithBlank() const { return _percentWithBlank; }
    const std::string& PositiveInfinitySymbol() const { return _positiveInfinity; }
    const std::string& NegativeInfinitySymbol() const { return _negativeInfinity; }
    const std::string& NaNSymbol() const { return _nan; }

    // Patterns of the custom date-time format that the "d", "T" and "G" date-time texts use.
    const std::string& ShortDatePattern() const { return _shortDatePattern; }
    const std::string& LongTimePattern() const { return _longTimePattern; }
    const std::string& DateSeparator() const { return _dateSeparator; }
    const std::string& TimeSeparator() const { return _timeSeparator; }
    const std::string& AMDesignator() const { return _am; }
    const std::string& PMDesignator() const { return _pm; }

    void SetNumberDecimalSeparator(std::string value) { _decimalSeparator = std::move(value); }
    void SetNumberGroupSeparator(std::string value) { _groupSeparator = std::move(value); }
    void SetPercentWithBlank(bool value) { _percentWithBlank = value; }
    void SetShortDatePattern(std::string value) { _shortDatePattern = std::move(value); }
    void SetLongTimePattern(std::string value) { _longTimePattern = std::move(value); }
    void SetDateSeparator(std::string value) { _dateSeparator = std::move(value); }
    void SetTimeSeparator(std::string value) { _timeSeparator = std::move(value); }

    // Upper-cases the first letter of each word and lower-cases the rest; words written wholly in upper
    // case (acronyms) are kept. Letters outside ASCII are left as they are.
    std::string ToTitleCase(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    friend bool operator==(const CultureInfo& a, const CultureInfo& b) { return a._name == b._name; }

private:
    std::string _name;
    std::string _decimalSeparator = ".";
    std::string _groupSeparator = ",";
    std::string _negativeSign = "-";
    std::string _positiveSign = "+";
    std::string _percentSymbol = "%";
    std::string _currencySymbol = "\u00a4";
    std::string _isoCurrencySymbol = "XDR";
    int _currencyPositivePattern = 0;
    bool _percentWithBlank = true;
    std::string _positiveInfinity = "Infinity";
    std::string _negativeInfinity = "-Infinity";
    std::string _nan = "NaN";
    std::string _shortDatePattern = "MM/dd/yyyy";
    std::string _longTimePattern = "HH:mm:ss";
    std::string _dateSeparator = "/";
    std::string _timeSeparator = ":";
    std::string _am = "AM";
    std::string _pm = "PM";
};

} // namespace base::runtime
