-- Interface strings that many screens share: { id, name in the code, text }.
return {
}
