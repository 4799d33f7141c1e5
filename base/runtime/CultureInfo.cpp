/*
 * Builds cultures from a fixed table and keeps one process-wide current culture behind a mutex.
 * Lookup by name copies a table row into a CultureInfo; lookup by currency finds a row first and
 * then goes through the lookup by name. Readers of the current culture receive their own copy, so
 * a later SetCurrent does not alter what they hold. The casing methods work byte by byte on ASCII
 * letters and do not consult the culture's conventions.
 */
#include "base/runtime/CultureInfo.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace base::runtime {

namespace {

// One line of the culture table. The currency pattern takes the values described at
// CurrencyPositivePattern; conventions without a column here keep the defaults of CultureInfo's
// members.
struct CultureRow {
    const char* name;
    const char* decimalSeparator;
    const char* groupSeparator;
    bool percentWithBlank;
    const char* shortDate;
    const char* longTime;
    const char* dateSeparator;
    const char* isoCurrency;
    const char* currencySymbol;
    int currencyPattern;
};

// Enough of the common device cultures to exercise both separator conventions.
constexpr CultureRow kCultures[] = {
    {"en-US", ".", ",", false, "M/d/yyyy", "h:mm:ss tt", "/", "USD", "$", 0},
    {"en-GB", ".", ",", false, "dd/MM/yyyy", "HH:mm:ss", "/", "GBP", "\u00A3", 0},
    {"de-DE", ",", ".", true, "dd.MM.yyyy", "HH:mm:ss", ".", "EUR", "\u20AC", 3},
    {"fr-FR", ",", "\u202F", true, "dd/MM/yyyy", "HH:mm:ss", "/", "EUR", "\u20AC", 3},
    {"es-ES", ",", ".", true, "dd/MM/yyyy", "H:mm:ss", "/", "EUR", "\u20AC", 3},
    {"it-IT", ",", ".", false, "dd/MM/yyyy", "HH:mm:ss", "/", "EUR", "\u20AC", 3},
    {"pt-BR", ",", ".", false, "dd/MM/yyyy", "HH:mm:ss", "/", "BRL", "R$", 2},
    {"ru-RU", ",", "\u00A0", true, "dd.MM.yyyy", "H:mm:ss", ".", "RUB", "\u20BD", 3},
};

std::mutex& CurrentMutex() {
    static std::mutex m;
    return m;
}

// Hands out a reference to the shared value, so the caller must hold CurrentMutex for as long as
// it uses it. The static is built on first use, which is why no start-up order matters.
CultureInfo& CurrentSlot() {
    static CultureInfo current = CultureInfo::GetCultureInfo("en-US");
    return current;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
// Bytes from 0x80 up count as letters so that a UTF-8 character does not split a word; Upper and
// Lower leave those bytes alone.
bool IsLetter(char c) { return IsUpper(c) || IsLower(c) || static_cast<unsigned char>(c) >= 0x80; }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

CultureInfo::CultureInfo() = default;

CultureInfo::CultureInfo(std::string name, std::string decimalSeparator, std::string groupSeparator)
    : _name(std::move(name)), _decimalSeparator(std::move(decimalSeparator)),
      _groupSeparator(std::move(groupSeparator)) {}

const CultureInfo& CultureInfo::Invariant() {
    static const CultureInfo invariant;
    return invariant;
}

CultureInfo CultureInfo::Current() {
    std::lock_guard lock(CurrentMutex());
    return CurrentSlot();
}

void CultureInfo::SetCurrent(CultureInfo culture) {
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(culture);
}

CultureInfo CultureInfo::GetCultureInfo(std::string_view name) {
    if (name.empty()) return Invariant();
    for (const CultureRow& row : kCultures) {
        if (name != row.name) continue;
        // Signs, time separator and AM/PM texts are not set below, so they stay the same in every
        // named culture.
        CultureInfo culture(row.name, row.decimalSeparator, row.groupSeparator);
        culture._percentWithBlank = row.percentWithBlank;
        culture._shortDatePattern = row.shortDate;
        culture._longTimePattern = row.longTime;
        culture._dateSeparator = row.dateSeparator;
        culture._isoCurrencySymbol = row.isoCurrency;
        culture._currencySymbol = row.currencySymbol;
        culture._currencyPositivePattern = row.currencyPattern;
        return culture;
    }
    throw std::invalid_argument("Culture is not supported. Culture name '" + std::string(name) +
                                "' is not a recognized culture name.");
}

std::optional<CultureInfo> CultureInfo::FindSpecificCultureByISOCurrency(std::string_view isoCode) {
    const auto same = [isoCode](std::string_view code) {
        if (code.size() != isoCode.size()) return false;
        for (std::size_t i = 0; i < code.size(); ++i)
            if (Upper(code[i]) != Upper(isoCode[i])) return false;
        return true;
    };
    // Table order decides between cultures that share a currency: "eur" gives de-DE, because its
    // row comes before the French, Spanish and Italian ones.
    for (const CultureRow& row : kCultures)
        if (same(row.isoCurrency)) return GetCultureInfo(row.name);
    return std::nullopt;
}

std::string CultureInfo::ToTitleCase(std::string_view text) const {
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsLetter(out[i])) {
            ++i;
            continue;
        }
        // A word: letters and the apostrophes inside it.
        std::size_t end = i;
        bool allUpper = true;
        // The apostrophe keeps "don't" one word, giving "Don't" and not "Don'T". One that stands
        // before a word is skipped by the outer loop.
        while (end < out.size() && (IsLetter(out[end]) || (out[end] == '\'' && end > i))) {
            if (IsLower(out[end])) allUpper = false;
            ++end;
        }
        // The flag means that no ASCII lower-case letter was met, so "NASA launch" becomes "NASA
        // Launch". A word made only of non-ASCII letters also counts as upper case and is kept.
        if (!allUpper) {
            out[i] = Upper(out[i]);
            for (std::size_t k = i + 1; k < end; ++k) out[k] = Lower(out[k]);
        }
        i = end;
    }
    return out;
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

std::string CultureInfo::ToLower(std::string_view text) const {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

} // namespace base::runtime
